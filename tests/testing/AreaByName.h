#pragma once
// Finds a painted control of a screen by the name the learner reads on it.
#include <gtest/gtest.h>

#include "platform/ScreenView.h"

/// The rectangle of the control named name; an empty one (and a failure) when there is none.
inline QRect AreaByName(const CScreenView& view, const QString& name) {
    for (const NamedArea& area : view.Areas()) {
        if (area.strName == name) return area.rc;
    }
    ADD_FAILURE() << "no control named " << name.toStdString();
    return {};
}

inline QRect AreaByName(const CScreenView& view, const char* name) {
    return AreaByName(view, QString::fromUtf8(name));
}
