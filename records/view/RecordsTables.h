#pragma once
// The records screen's two tables: today's and the period's totals, and the typing tests'
// last and best, the best speed per text and the game's best score per word set.
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

#include "engine/UiLanguage.h"
#include "records/core/GameScore.h"
#include "records/db/ExamRecords.h"
#include "records/db/Summary.h"

class QPainter;

void DrawTotals(QPainter& p, const QRectF& box, const RecordsSummary& summary,
                UiLanguage language = UiLanguage::kKorean);
/// A game's word set named as the learner reads it, from its key in the records.
using GameSetNamer = std::function<QString(const QString& key)>;

void DrawBestTexts(QPainter& p, const QRectF& box, const RecordsSummary& summary,
                   const std::vector<GameScore>& gameBest, const GameSetNamer& setName,
                   const ExamSummary& exams);
