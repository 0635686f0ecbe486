/*
 * Builds a palette from a fixed table, so that the colours listed there do not follow the
 * desktop's theme. Each row gives a role one colour for the active and inactive groups and one for
 * the disabled group.
 */
#include "shell/widgets/light_palette.h"

#include <QColor>

namespace {

// The roles that differ between the enabled controls and the disabled ones,
// as 0xAARRGGBB: enabled, disabled.
struct Shades {
    QPalette::ColorRole role;
    QRgb enabled;
    QRgb disabled;
};

// A role left out of this table keeps the default palette's colour, which may come from the
// desktop's theme.
constexpr Shades shades[] = {
    {QPalette::WindowText, 0xff000000, 0xffbebebe},
    {QPalette::Button, 0xffefefef, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff},
    {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
    {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xffbebebe},
    {QPalette::BrightText, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xffbebebe},
    {QPalette::Base, 0xffffffff, 0xffefefef},
    {QPalette::Window, 0xffefefef, 0xffefefef},
    {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff308cc6, 0xff919191},
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    {QPalette::Accent, 0xff308cc6, 0xff919191},
#endif
};

} // namespace

QPalette lightPalette() {
    QPalette palette;
    for (const Shades& s : shades) {
        // fromRgba keeps the alpha byte, which the plain QColor constructor would drop: the
        // placeholder's 0x80000000 would turn from half-transparent into solid black.
        const QColor enabled = QColor::fromRgba(s.enabled);
        palette.setColor(QPalette::Active, s.role, enabled);
        // The same colour as Active, so the controls look alike when the window loses the focus.
        palette.setColor(QPalette::Inactive, s.role, enabled);
        palette.setColor(QPalette::Disabled, s.role, QColor::fromRgba(s.disabled));
    }
    return palette;
}
