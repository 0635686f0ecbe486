// The desktop's switch of event sounds as an XSETTINGS manager publishes it:
// Net/EnableEventSounds found among the manager's settings in either byte
// order, after settings of every type, and nothing read from a value that
// is not whole. (tests/x11/sound_switch_check.sh runs the game with a real
// manager and a sound server.)

#include "shell/desktop/event_sound_switch.h"
#include "support/test_main.h"

#include <QObject>
#include <QTest>

#include <optional>
#include <string>

namespace {

// One setting, as the manager lays it out in its byte order.
struct Setting {
    int type; // 0 an integer, 1 a string, 2 a colour
    std::string name;
    std::uint32_t number = 0;
    std::string text;
};

void card(std::string& out, std::uint32_t value, int size, bool mostFirst) {
    for (int i = 0; i < size; ++i) {
        const int shift = 8 * (mostFirst ? size - 1 - i : i);
        out += char((value >> shift) & 0xff);
    }
}

void pad(std::string& out) {
    while (out.size() % 4)
        out += '\0';
}

std::string settingsOf(const std::vector<Setting>& settings, bool mostFirst) {
    std::string out;
    out += char(mostFirst ? 1 : 0);
    out += std::string(3, '\0');
    card(out, 7, 4, mostFirst);
    card(out, std::uint32_t(settings.size()), 4, mostFirst);
    for (const Setting& s : settings) {
        out += char(s.type);
        out += '\0';
        card(out, std::uint32_t(s.name.size()), 2, mostFirst);
        out += s.name;
        pad(out);
        card(out, 3, 4, mostFirst);
        if (s.type == 0) {
            card(out, s.number, 4, mostFirst);
        } else if (s.type == 1) {
            card(out, std::uint32_t(s.text.size()), 4, mostFirst);
            out += s.text;
            pad(out);
        } else {
            out += std::string(8, '\x7f');
        }
    }
    return out;
}

const Setting theme{1, "Net/ThemeName", 0, "Adwaita"};
const Setting colour{2, "Gtk/Colour", 0, {}};
const Setting blink{0, "Net/CursorBlink", 1, {}};

} // namespace

Q_DECLARE_METATYPE(std::optional<bool>)

class SoundSwitchTest : public QObject {
    Q_OBJECT

  private slots:
    void xsettings_data();
    void xsettings();
};

void SoundSwitchTest::xsettings_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<std::optional<bool>>("on");
    const auto row = [](const char* name, const std::string& bytes, std::optional<bool> on) {
        QTest::newRow(name) << QByteArray::fromStdString(bytes) << on;
    };
    const Setting off{0, "Net/EnableEventSounds", 0, {}};
    const Setting on{0, "Net/EnableEventSounds", 1, {}};
    for (bool mostFirst : {false, true}) {
        const std::string order = mostFirst ? ", most significant byte first" : "";
        row(("off" + order).c_str(), settingsOf({off}, mostFirst), false);
        row(("on" + order).c_str(), settingsOf({on}, mostFirst), true);
        row(("off after a string, a colour and an integer" + order).c_str(),
            settingsOf({theme, colour, blink, off}, mostFirst), false);
        row(("not there" + order).c_str(), settingsOf({theme, colour, blink}, mostFirst),
            std::nullopt);
    }
    const std::string whole = settingsOf({theme, off}, false);
    row("cut short in the setting", whole.substr(0, whole.size() - 2), std::nullopt);
    row("cut short in the header", whole.substr(0, 6), std::nullopt);
    row("empty", "", std::nullopt);
    std::string unknown = settingsOf({off}, false);
    unknown[12] = 9;
    row("a setting of no known type", unknown, std::nullopt);
}

void SoundSwitchTest::xsettings() {
    QFETCH(QByteArray, bytes);
    QFETCH(std::optional<bool>, on);
    QCOMPARE(EventSoundsInXSettings(bytes.toStdString()), on);
}

TAVIK_TEST_MAIN(SoundSwitchTest)
#include "test_sound_switch.moc"
