#pragma once
// The records screen's keyboard heat map: the keyboard of the key-position screen with
// each key coloured by its accuracy or speed over the period, its figure on the cap, a
// scale under it, and a line naming the weakest keys.
#include <QRectF>
#include <map>
#include <string>

#include "records/core/HeatScale.h"

class QPainter;

/// Where the heat map's keyboard is drawn, top left, on the records screen.
inline constexpr int kHeatKeyboardTop = 80;

/// The keyboard and its scale: keys of layoutId (by place) coloured by measure.
void DrawHeatMap(QPainter& dc, const std::string& layoutId, const std::map<char, KeyTally>& keys,
                 HeatMeasure measure);
/// The period's key figures in words: strikes, and the slowest and least accurate keys; and
/// the keys of the heat map.
void DrawHeatNotes(QPainter& dc, const QRectF& box, const std::string& layoutId,
                   const std::map<char, KeyTally>& keys, const QString& keyHint);
