/*
 * Checks that cleanUpScene removes the children of a screen and switches its input off, so that a
 * back key clicked afterwards no longer reaches it.
 */
#include "YIVExtensions/Screens/ScreenTest.h"

namespace screens {
namespace {

using BaseSceneTest = ScreenTest;

TEST_F(BaseSceneTest, CleanUpEmptiesTheLayerAndTurnsItsKeysAndTouchesOff) {
    ProbeScreen* screen = runScreen();
    screen->setTouchEnabled(true);
    screen->loadPlist("Layouts/screen.xml", screen, true);
    screen->cleanUpScene();

    EXPECT_EQ(screen->getChildrenCount(), 0u);
    EXPECT_FALSE(screen->isKeypadEnabled());
    EXPECT_FALSE(screen->isTouchEnabled());
    clickKey(104);
    EXPECT_EQ(screen->backKeys, 0);
}

}  // namespace
}  // namespace screens
