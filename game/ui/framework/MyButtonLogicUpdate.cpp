/*
 * Feeds the sampled fingers to ButtonBase's touch rules; three or more fingers do nothing.
 */
#include "game/ui/framework/MyButtonLogicUpdate.h"

#include "game/control/input/InputTouch.h"

void MyButtonLogicUpdate::MyUpdate() {
    if (InputTouch::touchCount == 1)
        SingleTouch(Touch1());
    else if (InputTouch::touchCount == 2 && isTwoTouch)
        TwoTouches(Touch1(), Touch2());
}
