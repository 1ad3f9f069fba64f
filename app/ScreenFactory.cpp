#include "app/ScreenFactory.h"

#include "game/GameView.h"
#include "keys/KeyView.h"
#include "long/LongView.h"
#include "records/view/RecordsView.h"
#include "short/ShortView.h"
#include "words/WordView.h"

CScreenView* CreatePracticeScreen(Screen screen, QWidget* pParent) {
    switch (screen) {
        case Screen::Short:
            return new CShortView(pParent);
        case Screen::Long:
            return new CLongView(pParent);
        case Screen::Records:
            return new CRecordsView(pParent);
        case Screen::Keys:
            return new CKeyView(pParent);
        case Screen::Words:
            return new CWordView(pParent);
        case Screen::Game:
            return new CGameView(pParent);
        case Screen::Start:
            break;
    }
    return nullptr;
}
