// The small pictures of the window: the Reset button's two states, the spin
// buttons' arrows and the window icon, as XPM rows ("None" is transparent).

#include "shell/widgets/pictures.h"

#include <QIcon>
#include <QPixmap>

namespace {

// The first string gives width, height, number of colours and characters per pixel, then come the
// colours and the rows: here 1 + 4 + 16 = 21 strings. QPixmap gets no array length and reads as
// many as the first string promises, so a row or colour added or removed must be counted there
// too.
const char* const resetNormalXpm[] = {"16 16 4 1",        ". c None",         "K c #000000",
                                      "B c #0000FF",      "R c #FF0000",      "................",
                                      ".............KKK", "....B........KKK", "...BB...........",
                                      ".BBBBBBBBBB.RR..", ".BBBBBBBBBB.RR..", "...BB...........",
                                      "....B.........KK", "..............KK", "................",
                                      "..............KK", ".RRRRRR.......KK", ".RRRRRR.........",
                                      ".............KKK", ".............KKK", "................"};

// The same shapes as the normal picture in one grey, with a white edge one pixel down and to the
// right wherever the grey does not cover it. Counting from 0, the grey at columns 13 to 15 of row
// 2 leaves white at columns 14 and 15 of row 3. A change to one picture's shapes needs the same
// change here, edge included.
const char* const resetDisabledXpm[] = {
    "16 16 3 1",        ". c None",         "G c #7F7F7F",      "L c #FFFFFF",
    "................", ".............GGG", "....G........GGG", "...GGL........LL",
    ".GGGGGGGGGG.GG..", ".GGGGGGGGGGLGGL.", "..LGGLLLLLLL.LL.", "....GL........GG",
    ".....L........GG", "...............L", "..............GG", ".GGGGGG.......GG",
    ".GGGGGGL.......L", "..LLLLLL.....GGG", ".............GGG", "..............LL"};

// The arrow widens by two pixels a row, 1, 3, 5 and 7, inside a transparent margin of one pixel.
// The odd width of 9 gives the tip a column of its own in the middle.
const char* const spinUpXpm[] = {"9 6 2 1",   ". c None",  "K c #000000", ".........", "....K....",
                                 "...KKK...", "..KKKKK..", ".KKKKKKK.",   "........."};

// The up arrow's rows in reverse order, so the two stay mirror images only if both are edited.
const char* const spinDownXpm[] = {"9 6 2 1",   ". c None",  "K c #000000",
                                   ".........", ".KKKKKKK.", "..KKKKK..",
                                   "...KKK...", "....K....", "........."};

// Three white uprights stand at columns 9, 16 and 23, counted from 0, on a dark base. Three bars
// of 5, 7 and 9 pixels, two rows each, are centred on the first, so a bar's width has to stay odd.
const char* const windowIconXpm[] = {"32 32 7 1",
                                     ". c None",
                                     "o c #404040",
                                     "w c #FFFFFF",
                                     "d c #808080",
                                     "g c #A0A0A0",
                                     "s c #C0C0C0",
                                     "k c #202020",
                                     "................................",
                                     "...........oooooooooo...........",
                                     "........ooowwwwwwwwwwooo........",
                                     ".......oowwwwwwwwwwwwwwoo.......",
                                     "......owwwwddddddddddwwwwo......",
                                     ".....owwwddggggggggggddwwwo.....",
                                     "....owwwddggggggggggggddwwwo....",
                                     "...owwwdggggggggggggggggdwwwo...",
                                     "..oowwdggggggggggggggggggdwwoo..",
                                     "..owwddggggggggggggggggggddwwo..",
                                     "..owwdggggggggggggggggggggdwwo..",
                                     ".owwdggggwggggggwggggggwgggdwwo.",
                                     ".owwdggggwggggggwggggggwgggdwwo.",
                                     ".owwdggggwggggggwggggggwgggdwwo.",
                                     ".owwdggggwggggggwggggggwgggdwwo.",
                                     ".owwdggsssssggggwggggggwgggdwwo.",
                                     ".owwdggsssssggggwggggggwgggdwwo.",
                                     ".owwdgwwwwwwwgggwggggggwgggdwwo.",
                                     ".owwdgwwwwwwwgggwggggggwgggdwwo.",
                                     ".owwdsssssssssggwggggggwgggdwwo.",
                                     ".owwdsssssssssggwggggggwgggdwwo.",
                                     "..owwdkkkkkkkkkkkkkkkkkkkkdwwo..",
                                     "..owwdkkkkkkkkkkkkkkkkkkkkdwwo..",
                                     "..oowwdggggggggggggggggggdwwoo..",
                                     "...owwwdggggggggggggggggdwwwo...",
                                     "....owwwddggggggggggggddwwwo....",
                                     ".....owwwddggggggggggddwwwo.....",
                                     "......owwwwddddddddddwwwwo......",
                                     ".......oowwwwwwwwwwwwwwoo.......",
                                     "........ooowwwwwwwwwwooo........",
                                     "...........oooooooooo...........",
                                     "................................"};

} // namespace

// The pixmaps are made inside the functions and not as globals, because a QPixmap may be made only
// once the application object exists.
QIcon resetPicture() {
    QIcon icon;
    icon.addPixmap(QPixmap(resetNormalXpm), QIcon::Normal);
    // Without a picture for this mode, Qt would make a greyed one from the normal picture.
    icon.addPixmap(QPixmap(resetDisabledXpm), QIcon::Disabled);
    return icon;
}

QPixmap spinUpPicture() {
    return QPixmap(spinUpXpm);
}

QPixmap spinDownPicture() {
    return QPixmap(spinDownXpm);
}

// The icon holds this one size: Qt scales it down for smaller requests but does not enlarge it for
// bigger ones.
QIcon tavikIcon() {
    return QIcon(QPixmap(windowIconXpm));
}
