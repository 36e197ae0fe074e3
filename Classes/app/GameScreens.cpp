#include "app/GameScreens.h"

ScreenTable gameScreens() {
    // Each screen class of Classes/screens adds its entry here, its id with
    // yiv::ScreenFactory::of<ItsClass>(its scene factory), as it lands; none has landed yet.
    return {};
}
