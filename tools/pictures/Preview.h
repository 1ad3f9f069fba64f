#pragma once
// PNG previews of the pictures and of the screens as they look in use.
#include <QString>

#include "Pictures.h"

void WritePreviews(const QList<Picture>& pictures, const QList<IconSet>& icons,
                   const QString& folder);
