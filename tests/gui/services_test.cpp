/*
 * Checks what the forms get from the platform beneath them: strings by number, message boxes, the
 * program's name, command line and folders, the clipboard and random numbers. The recording
 * functions give answers in place of the system's and note the calls, so a message box returns at
 * once and can be looked at afterwards. Answers hold until they are replaced or reset, and the
 * last test proves that the reset takes them back. The folder tests build a home and an
 * installation in temporary folders and point the environment at them, which has to be done before
 * the program's folders are asked for.
 */
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "test_forms.h"

TEST(Services, StringTableByNumber) {
    RegisterStringTable(
        {{102, u"履歴ウィンドウの表示を行います。"}, {112, u"バージョン情報を表示します。"}});
    EXPECT_EQ(LoadResString(102), u"履歴ウィンドウの表示を行います。");
    EXPECT_EQ(LoadResString(112), u"バージョン情報を表示します。");
    // The neighbours of the two registered numbers, zero and a negative one. A number without a
    // string gives no value at all, which a caller can tell from an empty string.
    for (int missing : {0, 101, 103, 113, -1}) {
        EXPECT_FALSE(LoadResString(missing).has_value()) << missing;
    }
}

TEST(Services, MsgBoxSeamRecordsAndAnswers) {
    // Without an answer given, a box returns vbOK. The handler set next answers the boxes after
    // it.
    EXPECT_EQ(MsgBox(u"不正なデータ形式です。", vbCritical, u"mojikaekko"), vbOK);
    recording::AnswerMsgBox([](const recording::MsgBoxCall&) { return 7; });
    EXPECT_EQ(MsgBox(u"いに書き込みえらー"), 7);
    const std::vector<recording::MsgBoxCall> calls = recording::CallsOf<recording::MsgBoxCall>();
    // Both calls are noted in their order, the one answered by default too.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].Prompt, u"不正なデータ形式です。");
    EXPECT_EQ(calls[0].Buttons, vbCritical);
    EXPECT_EQ(calls[0].Title, u"mojikaekko");
    EXPECT_EQ(calls[1].Title, u"もじかえっこ");  // no title: the application's
}

TEST(Services, ProgramNameVersionAndCommandLine) {
    EXPECT_EQ(App.Title(), u"もじかえっこ");
    EXPECT_EQ(App.Major(), 1);
    EXPECT_EQ(App.Minor(), 4);
    EXPECT_EQ(App.Revision(), 7);
    // The name of the running executable, here the test program, and not the title.
    EXPECT_EQ(App.EXEName(), u"forms_gui_test");
    recording::GiveCommandLine({u"\"a b.txt\"", u"c"});
    // The arguments are joined by one space and keep their quotes, so a name with a space in it
    // stays recognisable.
    EXPECT_EQ(Command(), u"\"a b.txt\" c");
    recording::GiveCommandLine({});
    EXPECT_EQ(Command(), u"");
}

namespace {

QString Q(const std::filesystem::path& path) {
    return QFile::decodeName(path.c_str());
}

// A home with its own XDG folders, a prefix with a bin folder, the program "in" that folder.
class ProgramFolders {
  public:
    // The variables are read while the members are set up, before UseHome can change them. The
    // folder has to exist before it is given as the program's.
    ProgramFolders() : xdgConfig_(qgetenv("XDG_CONFIG_HOME")), xdgData_(qgetenv("XDG_DATA_HOME")) {
        QDir().mkpath(Bin());
        recording::GiveExecutableFolder(Bin().toStdU16String());
    }
    ~ProgramFolders() {
        // A variable that was not set comes back as an empty one, which the XDG standard treats as
        // not set.
        qputenv("XDG_CONFIG_HOME", xdgConfig_);
        qputenv("XDG_DATA_HOME", xdgData_);
        qputenv("HOME", home_);
    }
    QString Bin() const { return prefix_.path() + "/bin"; }
    QString Home() const { return homeDir_.path(); }
    void MarkInstalled() const {
        QDir().mkpath(prefix_.path() + "/share/mojikaekko");
        // The file stays empty: that it exists beside the bin folder, under share, is what marks
        // an installation.
        QFile marker(prefix_.path() + "/share/mojikaekko/installed");
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    }
    void UseHome(bool xdgSet) const {
        qputenv("HOME", Home().toUtf8());
        // Two ways of having no usable XDG folder: a relative path, which the standard says to
        // ignore, and an empty value. Both must lead to the defaults below the home.
        qputenv("XDG_CONFIG_HOME", xdgSet ? (Home() + "/cfg").toUtf8() : "relative/is/ignored");
        qputenv("XDG_DATA_HOME", xdgSet ? (Home() + "/dat").toUtf8() : QByteArray());
    }

  private:
    QTemporaryDir prefix_, homeDir_;
    QByteArray xdgConfig_, xdgData_, home_ = qgetenv("HOME");
};

}  // namespace

TEST(Services, AppPathIsTheProgramsFolder) {
    const std::filesystem::path path = App.Path();
    EXPECT_EQ(Q(path), QCoreApplication::applicationDirPath());
    // No slash at the end, so a file name is added with one.
    EXPECT_NE(path.native().back(), '/');
    // One given folder stands for all three: program, settings and data.
    recording::GiveProgramFolder(u"/tmp/somewhere");
    EXPECT_EQ(App.Path(), u"/tmp/somewhere");
    EXPECT_EQ(App.SettingsFolder(), u"/tmp/somewhere");
    EXPECT_EQ(App.DataFolder(), u"/tmp/somewhere");
}

TEST(Services, AnInstalledCopyKeepsItsFilesInTheUsersFoldersAnyOtherBesideItself) {
    struct Case {
        const char* what;
        bool installed, readOnlyBin, xdgSet;
        QString settings, data;  // below the home; empty: the bin folder
    };
    const Case cases[] = {
        {"installed, XDG folders set", true, false, true, "/cfg/mojikaekko", "/dat/mojikaekko"},
        {"installed, no XDG folders", true, false, false, "/.config/mojikaekko",
         "/.local/share/mojikaekko"},
        {"a copy of the user's", false, false, true, {}, {}},
        // The marker decides, not the folder's permissions (root may write anywhere).
        {"a copy in a read-only folder", false, true, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new home and prefix in each round, so no marker or folder of the case before is found.
        // The destructor puts the environment back.
        ProgramFolders folders;
        if (c.installed) {
            folders.MarkInstalled();
        }
        if (c.readOnlyBin) {
            QFile::setPermissions(folders.Bin(), QFile::ReadOwner | QFile::ExeOwner);
        }
        folders.UseHome(c.xdgSet);
        const QString settings = c.settings.isEmpty() ? folders.Bin() : folders.Home() + c.settings;
        const QString data = c.data.isEmpty() ? folders.Bin() : folders.Home() + c.data;
        EXPECT_EQ(Q(App.SettingsFolder()), settings);
        EXPECT_EQ(Q(App.DataFolder()), data);
        // Has to follow the two calls above, since asking for a folder is what makes it.
        EXPECT_TRUE(QDir(settings).exists() && QDir(data).exists());  // made on demand
        EXPECT_EQ(Q(App.Path()), folders.Bin());
        // Gives back the right to write, without which the temporary folder could not be emptied
        // and removed.
        QFile::setPermissions(folders.Bin(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

TEST(Services, AnInstalledCopyMovesTheSettingsAnEarlierVersionKeptInTheDataFolder) {
    ProgramFolders folders;
    folders.MarkInstalled();
    folders.UseHome(true);
    const QString data = folders.Home() + "/dat/mojikaekko";
    const QString settings = folders.Home() + "/cfg/mojikaekko";
    QDir().mkpath(data + "/History");
    // The file is closed when the lambda ends, so its bytes are on disk before the program looks
    // for it.
    const auto put = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    put(data + "/History/Hist000.bak", "abc\r\n");
    put(data + "/りゅっく.ini", "[設定]\r\nあにめ=0\r\n");

    // This call does the moving, so the checks of both places come after it.
    EXPECT_EQ(Q(App.SettingsFolder()), settings);
    EXPECT_FALSE(QFile::exists(data + "/りゅっく.ini"));
    QFile moved(settings + "/りゅっく.ini");
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
    EXPECT_EQ(moved.readAll(), "[設定]\r\nあにめ=0\r\n");
    EXPECT_TRUE(QFile::exists(data + "/History/Hist000.bak"));  // the history stays

    // Written since: an old file found later does not replace it, and is not lost either.
    put(data + "/りゅっく.ini", "old");
    // Called for its effect alone: it finds a settings file in both folders and must leave both as
    // they are.
    App.SettingsFolder();
    moved.seek(0);
    EXPECT_EQ(moved.readAll(), "[設定]\r\nあにめ=0\r\n");
    EXPECT_TRUE(QFile::exists(data + "/りゅっく.ini"));
}

// A folder whose name is no UTF-8 (code page 932 on a Linux disk) is the folder of that name.
TEST(Services, AppPathKeepsTheBytesOfTheFoldersName) {
    QTemporaryDir parent;
    const std::filesystem::path bin =
        std::filesystem::path(QFile::encodeName(parent.path()).toStdString()) / "\x82\xA0/";
    std::filesystem::create_directory(bin);
    recording::GiveExecutableFolder(bin);
    // Compared as raw bytes, because decoding a name that is no UTF-8 would lose them. The path
    // given ends in a slash, so its parent_path is the same folder without the slash.
    EXPECT_EQ(App.Path().native(), bin.parent_path().native());
}

TEST(Services, ClipboardTakesPlainText) {
    EXPECT_TRUE(Clipboard.Clear());
    EXPECT_TRUE(Clipboard.SetText(u"アルベド\r\n語"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("アルベド\r\n語"));
}

TEST(Services, RandomNumbersAreSinglePrecisionInZeroToOne) {
    recording::GiveRandomSeed(12345);
    std::vector<float> first;
    for (int i = 0; i < 1000; ++i) {
        const float r = Rnd();
        EXPECT_GE(r, 0.0f);
        // 1 itself is excluded, which a double just below 1 would break when rounded to float.
        EXPECT_LT(r, 1.0f);
        first.push_back(r);
    }
    recording::GiveRandomSeed(12345);
    // The same seed starts the same sequence again.
    EXPECT_EQ(Rnd(), first[0]);
    Randomize();
    const float a = Rnd();
    EXPECT_NE(std::count(first.begin(), first.end(), a), 1000);
    // Among 1000 even draws one within 0.01 of each end is all but certain, and the fixed seed
    // makes the outcome the same in every run.
    EXPECT_GT(*std::max_element(first.begin(), first.end()), 0.99f);
    EXPECT_LT(*std::min_element(first.begin(), first.end()), 0.01f);
}

// Each test starts from the system's answers: none given by an earlier test is left over.
TEST(Services, TheRecordingsResetTakesBackEveryAnswer) {
    const std::filesystem::path path = App.Path();
    const std::filesystem::path command = Command();
    recording::GiveRandomSeed(1);
    const float seeded = Rnd();
    int heard = 0;
    recording::GiveProgramFolder("/tmp/given");
    recording::GiveExecutableFolder("/tmp/given/bin");
    recording::GiveCommandLine({"given.txt"});
    recording::AnswerMsgBox([](const recording::MsgBoxCall&) { return 7; });
    recording::OnCall([&](const recording::Call&) { ++heard; });
    // Shows that the answers are in force before the reset; otherwise the checks after it would
    // prove nothing.
    ASSERT_EQ(MsgBox(u"a"), 7);
    ASSERT_EQ(heard, 1);

    recording::Reset();
    EXPECT_TRUE(recording::Calls().empty());
    EXPECT_EQ(App.Path(), path);
    EXPECT_EQ(Command(), command);
    EXPECT_EQ(MsgBox(u"b"), vbOK);
    // The listener is gone, so the count stays at 1, yet the second box is still recorded.
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(recording::Calls().size(), 1u);
    Randomize();  // from the clock again
    EXPECT_NE(Rnd(), seeded);
}
