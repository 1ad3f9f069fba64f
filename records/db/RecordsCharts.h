#pragma once
// The two charts of the records screen, made from a period's figures.
#include "engine/UiLanguage.h"
#include "records/db/ChartAxes.h"
#include "records/db/Summary.h"

/// Average and best speed of each practice, per day (per span of days for long periods).
ChartAxes SpeedChart(const RecordsSummary& summary, UiLanguage language = UiLanguage::kKorean);
/// Accuracy of each practice, per day (or span).
ChartAxes AccuracyChart(const RecordsSummary& summary, UiLanguage language = UiLanguage::kKorean);
