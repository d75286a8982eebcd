/*
 * Checks how the program finds out whether the desktop wants animations, from an XSETTINGS
 * property or from KDE's kdeglobals file. The two parsers are called directly and answer on, off,
 * or no value when the setting is absent or the input is malformed. The fixture at the end writes
 * kdeglobals files into temporary folders and watches whether DrawAnimatedRects brings up an
 * outline window. The answer is kept after the first read, so ForgetDesktopAnimations must follow
 * any change of file or environment that is meant to count.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <string>

#include "platform/qt/detail/desktop_animations.h"
#include "test_forms.h"

namespace {

using win32_detail::KdeGlobalsAnimations;
using win32_detail::XSettingsAnimations;

// An _XSETTINGS_SETTINGS property as a settings manager writes it.
class Blob {
  public:
    // With order left at -1 the first byte matches the layout: 1 for big-endian, 0 for
    // little-endian. Any other value is written as it stands while big still rules the numbers, so
    // Blob(false, 7) is a little-endian block with an unknown mark.
    explicit Blob(bool big = false, char order = -1) : big_(big) {
        bytes_ += order == -1 ? char(big ? 1 : 0) : order;
        bytes_ += std::string(3, '\0');
        Card(7, 4);  // serial
    }
    Blob& Integer(const std::string& name, uint32_t value) {
        Head(0, name);
        Card(value, 4);
        return Counted();
    }
    Blob& String(const std::string& name, const std::string& value) {
        Head(1, name);
        // The length is that of the text without its padding: "Adwaita" is written as 7 and then
        // takes 8 bytes.
        Card(uint32_t(value.size()), 4);
        Padded(value);
        return Counted();
    }
    Blob& Colour(const std::string& name) {
        Head(2, name);
        // The value is eight bytes with no length before them, so a reader has to know the type to
        // step over it.
        bytes_ += std::string(8, '\x7f');
        return Counted();
    }
    // Replaces the running count, so that a block can claim more settings than it holds. It
    // belongs last in the chain, as each setting added afterwards raises the number by one.
    Blob& Count(uint32_t n) {
        count_ = n;
        return *this;
    }
    // The number of settings is known only at the end, so it is inserted here after the first 8
    // bytes, the byte order, its padding and the serial. A second Blob with the same byte order,
    // emptied of its own header, encodes it.
    std::string str() const {
        Blob count(big_);
        count.bytes_.clear();
        count.Card(count_, 4);
        return bytes_.substr(0, 8) + count.bytes_ + bytes_.substr(8);
    }

  private:
    void Card(uint32_t v, int size) {
        for (int i = 0; i < size; ++i) {
            // Of a 2-byte 0x0102, big-endian shifts by 8 and then 0 and gives 01 02; little-endian
            // shifts by 0 and then 8 and gives 02 01.
            const int shift = 8 * (big_ ? size - 1 - i : i);
            bytes_ += char((v >> shift) & 0xFF);
        }
    }
    void Padded(const std::string& s) {
        bytes_ += s;
        // Fills up to a multiple of four: 13 bytes get 3 more. The outer % 4 keeps a length such
        // as 20 from getting 4 needless bytes.
        bytes_ += std::string((4 - s.size() % 4) % 4, '\0');
    }
    // Begins each setting: type, a padding byte, the name's length in 2 bytes, the padded name,
    // and 4 bytes for the last change. The offsets patched in the tests below rest on this layout.
    void Head(uint8_t type, const std::string& name) {
        bytes_ += char(type);
        bytes_ += '\0';
        Card(uint32_t(name.size()), 2);
        Padded(name);
        Card(3, 4);  // last change
    }
    Blob& Counted() {
        ++count_;
        return *this;
    }
    bool big_;
    uint32_t count_ = 0;
    std::string bytes_;
};

const std::string kName = "Gtk/EnableAnimations";

}  // namespace

TEST(XSettingsAnimationsTest, ReadsTheIntegerAmongOtherSettings) {
    // No value and false are different answers: false means that the setting was found and is 0,
    // no value that this source decides nothing.
    const struct {
        const char* what;
        std::string blob;
        std::optional<bool> expected;
    } cases[] = {
        {"off", Blob().Integer(kName, 0).str(), false},
        {"on", Blob().Integer(kName, 1).str(), true},
        {"any other number is on", Blob().Integer(kName, 2).str(), true},
        {"most significant byte first", Blob(true).Integer(kName, 0).str(), false},
        {"big-endian on", Blob(true).Integer(kName, 1).str(), true},
        {"order written as a letter", Blob(false, 'l').Integer(kName, 0).str(), false},
        {"big order as a letter", Blob(true, 'B').Integer(kName, 0).str(), false},
        {"among others",
         Blob()
             .String("Net/ThemeName", "Adwaita")
             .Colour("Gtk/Colour")
             .Integer(kName, 0)
             .Integer("Xft/DPI", 98304)
             .str(),
         false},
        {"missing", Blob().Integer("Net/CursorBlink", 0).String("Gtk/FontName", "x").str(),
         std::nullopt},
        {"no settings", Blob().str(), std::nullopt},
        {"as a string it is not the setting", Blob().String(kName, "0").str(), std::nullopt},
        {"longer name", Blob().Integer(kName + "X", 0).str(), std::nullopt},
        {"shorter name", Blob().Integer("Gtk/EnableAnimation", 0).str(), std::nullopt},
        {"the name in other case", Blob().Integer("gtk/enableanimations", 0).str(), std::nullopt},
        {"empty", std::string(), std::nullopt},
        {"unknown byte order", Blob(false, 7).Integer(kName, 0).str(), std::nullopt},
        {"unknown type",
         [] {
             std::string b = Blob().Integer(kName, 0).str();
             // Byte 12 is the type of the first setting, right after the 8 header bytes and the 4
             // of the count.
             b[12] = 3;
             return b;
         }(),
         std::nullopt},
        {"more settings counted than held", Blob().Integer(kName, 0).Count(2).str(), std::nullopt},
        {"count far beyond the bytes", Blob().Integer(kName, 0).Count(0xFFFFFFFF).str(),
         std::nullopt},
        {"name longer than the bytes",
         [] {
             std::string b = Blob().Integer(kName, 0).str();
             // Bytes 14 and 15 hold the name's length. With both at 0xff it is 65535 in either
             // byte order.
             b[14] = b[15] = '\xff';
             return b;
         }(),
         std::nullopt},
        {"string longer than the bytes",
         [] {
             std::string b = Blob().String("Net/ThemeName", "Adwaita").Integer(kName, 0).str();
             // From the first setting at 12, this steps over type and name length (4), the name
             // padded from 13 to 16, and the last change (4). It then takes the fourth byte of the
             // length, the highest in little-endian, which turns 7 into 0x7F000007.
             b[12 + 4 + 16 + 4 + 3] = '\x7f';  // high byte of the string's length
             return b;
         }(),
         std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(XSettingsAnimations(c.blob), c.expected) << c.what;
    }
}

TEST(XSettingsAnimationsTest, EveryTruncationIsRejected) {
    // The wanted setting stands last, so even the longest prefix lacks a byte of its value. The
    // whole block is checked first, to show that only the cutting makes the answer go away.
    const std::string whole =
        Blob(true).String("Net/ThemeName", "Adwaita").Colour("C").Integer(kName, 0).str();
    ASSERT_EQ(XSettingsAnimations(whole), false);
    for (size_t n = 0; n < whole.size(); ++n) {
        EXPECT_EQ(XSettingsAnimations(std::string_view(whole).substr(0, n)), std::nullopt) << n;
    }
}

TEST(KdeGlobalsAnimationsTest, ReadsTheFactorOfTheKdeGroup) {
    // The group must be exactly [KDE] and the key must match in full. Spaces around key and value
    // and a CR before the line end do not count.
    const struct {
        const char* text;
        std::optional<bool> expected;
    } cases[] = {
        {"[KDE]\nAnimationDurationFactor=0\n", false},
        {"[KDE]\nAnimationDurationFactor=0.5\n", true},
        {"[KDE]\nAnimationDurationFactor=1\n", true},
        {"[KDE]\nAnimationDurationFactor=0.0\n", false},
        {"[General]\nColorScheme=Breeze\n\n[KDE]\r\n  AnimationDurationFactor = 0 \r\n", false},
        {"[KDE]\nAnimationDurationFactor=0", false},  // no line end at the end
        {"[KDE]\nAnimationDurationFactor=0\nAnimationDurationFactor=2\n", true},  // the last wins
        {"[KDE]\nAnimationDurationFactor=0\n[General]\nAnimationDurationFactor=1\n", false},
        {"[KDE]\nSingleClick=false\n", std::nullopt},
        {"[General]\nAnimationDurationFactor=0\n", std::nullopt},
        {"AnimationDurationFactor=0\n", std::nullopt},  // before any group
        {"[KDE][$i]\nAnimationDurationFactor=0\n", std::nullopt},
        {"[KDEX]\nAnimationDurationFactor=0\n", std::nullopt},
        {"[KDE]\nAnimationDurationFactorX=0\n", std::nullopt},
        {"[KDE]\n# AnimationDurationFactor=0\n", std::nullopt},
        {"", std::nullopt},
        // Not a number: KDE falls back to its default factor, animations on.
        {"[KDE]\nAnimationDurationFactor=off\n", true},
        {"[KDE]\nAnimationDurationFactor=\n", true},
        {"[KDE]\nAnimationDurationFactor=0x\n", true},
        {"[KDE\nAnimationDurationFactor=0\n", std::nullopt},
        {"\x00\xff[KDE]\x00=\n=\n[\n]", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KdeGlobalsAnimations(c.text), c.expected) << c.text;
    }
}

// With no X display here, kdeglobals decides whether DrawAnimatedRects shows its outline.
class DesktopAnimationsTest : public FormsTest {
  protected:
    void SetUp() override {
        FormsTest::SetUp();
        ASSERT_TRUE(user_.isValid() && system_.isValid());
        savedHome_ = qgetenv("XDG_CONFIG_HOME");
        savedDirs_ = qgetenv("XDG_CONFIG_DIRS");
        qputenv("XDG_CONFIG_HOME", user_.path().toLocal8Bit());
        qputenv("XDG_CONFIG_DIRS", system_.path().toLocal8Bit());
        // An answer kept from an earlier test would otherwise be used in place of the new folders.
        win32_detail::ForgetDesktopAnimations();
        recording::GiveAnimationDuration(30);
    }
    // The kept answer is dropped once more after the variables are restored, so that nothing read
    // from the temporary folders reaches later tests.
    void TearDown() override {
        qputenv("XDG_CONFIG_HOME", savedHome_);
        qputenv("XDG_CONFIG_DIRS", savedDirs_);
        win32_detail::ForgetDesktopAnimations();
        FormsTest::TearDown();
    }
    static void Write(const QTemporaryDir& folder, const char* factor) {
        // A null factor writes nothing and so stands for a folder without the file.
        if (factor) {
            QFile file(folder.filePath(QStringLiteral("kdeglobals")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("[KDE]\nAnimationDurationFactor=") + factor + "\n");
        }
    }
    // Whether an outline window showed while DrawAnimatedRects ran.
    static bool OutlineShown() {
        bool shown = false;
        // The timer fires when events are next processed, which is during the animation if one
        // plays. It holds a reference to shown, so it has to have run before this function
        // returns; the processEvents below sees to that.
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                shown = shown || (w->isVisible() && w->windowType() == Qt::ToolTip);
            }
        });
        const RECT from{300, 200, 100, 100}, to{100, 100, 300, 200};
        EXPECT_EQ(DrawAnimatedRects(Win->hWnd(), IDANI_CAPTION, &from, &to), 1);
        QCoreApplication::processEvents();  // an animation that did not play runs the check now
        return shown;
    }
    QTemporaryDir user_, system_;
    QByteArray savedHome_, savedDirs_;
};

TEST_F(DesktopAnimationsTest, TheDesktopSettingDecidesWhetherTheOutlinePlays) {
    // The user's file goes before the system's, which counts only when the user has none. Even
    // "junk" in the user's file hides the system's 0 and gives the default, on.
    const struct {
        const char* user;
        const char* system;
        bool plays;
    } cases[] = {
        {nullptr, nullptr, true}, {"0", nullptr, false}, {"0.5", nullptr, true},
        {nullptr, "0", false},    {"1", "0", true},      {"0", "1", false},
        {"junk", "0", true},
    };
    for (const auto& c : cases) {
        // Both files go first, since a null entry leaves its folder untouched and the previous
        // row's file would still be read.
        QFile::remove(user_.filePath(QStringLiteral("kdeglobals")));
        QFile::remove(system_.filePath(QStringLiteral("kdeglobals")));
        Write(user_, c.user);
        Write(system_, c.system);
        win32_detail::ForgetDesktopAnimations();
        EXPECT_EQ(OutlineShown(), c.plays)
            << (c.user ? c.user : "-") << " " << (c.system ? c.system : "-");
    }
}

TEST_F(DesktopAnimationsTest, TheSettingIsReadOnce) {
    Write(user_, "0");
    EXPECT_FALSE(OutlineShown());
    // Without any file the animation would play, as the first row of the table above shows. That
    // it still does not play proves that the file was not read again.
    QFile::remove(user_.filePath(QStringLiteral("kdeglobals")));
    EXPECT_FALSE(OutlineShown());  // still as first read
}
