#pragma once
// The window's small pictures.

class QIcon;
class QPixmap;

// The Reset button's picture, normal and disabled.
QIcon resetPicture();
// The 9 x 6 arrows of a spin button's halves.
QPixmap spinUpPicture();
QPixmap spinDownPicture();
// The 32 x 32 window icon. The desktop's icon theme has its own, drawn for
// every size (desktop/tavik.svg).
QIcon tavikIcon();
