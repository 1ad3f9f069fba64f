#include "app/ScreenFactory.h"

#include "platform/ScreenView.h"

CScreenView* CreatePracticeScreen(int /*nView*/, QWidget* /*pParent*/) {
    return nullptr;  // TEMPORARY until the practice screens build
}
