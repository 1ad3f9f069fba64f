#pragma once
// A painted control of a screen, by name: tests find a control by its name instead of by
// coordinates, and the accessibility layer names it to a screen reader.
#include <QRect>
#include <QString>
#include <vector>

struct NamedArea {
    QString strName;  ///< what a screen reader says, in the screen's language
    QRect rc;         ///< in the screen's own 600 x 380 coordinates
};
using NamedAreas = std::vector<NamedArea>;
