#include "app/ScreenFactory.h"

#include "keys/KeyView.h"
#include "long/LongView.h"
#include "short/ShortView.h"

CScreenView* CreatePracticeScreen(int nView, QWidget* pParent) {
    switch (nView) {
        case 1: return new CShortView(pParent);
        case 2: return new CLongView(pParent);
        case 3: return new CKeyView(pParent);
        default: return nullptr;
    }
}
