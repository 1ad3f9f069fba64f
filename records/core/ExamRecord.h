#pragma once
// A finished typing test as the records keep it: its figures as shown, the grade awarded and
// the counts they come from.
#include <QString>
#include <cstdint>
#include <string>

struct ExamRecord {
    int64_t nWhenMs = 0;  ///< wall clock when it ended, ms since 1970 (UTC)
    std::string strLang;  ///< "ko" or "en"
    int nMinutes = 0;
    int nSpeed = 0;         ///< 타수
    int nCorrectSpeed = 0;  ///< 정타수
    double dAccuracy = 0;   ///< 정확도, per cent in tenths
    int nWpm = 0, nNetWpm = 0;
    QString grade;  ///< as awarded: "4급", or "등급 외"
    int64_t nStrokes = 0, nCorrectStrokes = 0, nTyped = 0, nCorrect = 0;
    QString passages;     ///< the passages' files in the order given, comma-separated
    bool bLeft = false;   ///< ended early: the learner switched to another window
    std::string strId{};  ///< its record's id, given when it is queued
};
