#pragma once
// The window's small pictures.

class QIcon;
class QImage;
class QPixmap;

// The Reset button's picture, normal and disabled.
QIcon resetPicture();
// The 9 x 6 arrows of a spin button's halves.
QPixmap spinUpPicture();
QPixmap spinDownPicture();
// The 32 x 32 window icon, as the window shows it and as a picture.
QIcon tavikIcon();
QImage tavikIconImage();
