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
    for (int missing : {0, 101, 103, 113, -1}) {
        EXPECT_FALSE(LoadResString(missing).has_value()) << missing;
    }
}

TEST(Services, MsgBoxSeamRecordsAndAnswers) {
    std::vector<forms_testing::MsgBoxCall> calls;
    forms_testing::SetMsgBoxAnswerer([&](const forms_testing::MsgBoxCall& call) {
        calls.push_back(call);
        return vbOK;
    });
    EXPECT_EQ(MsgBox(u"不正なデータ形式です。", vbCritical, u"mojikaekko"), vbOK);
    EXPECT_EQ(MsgBox(u"いに書き込みえらー"), vbOK);
    forms_testing::SetMsgBoxAnswerer(nullptr);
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
    EXPECT_EQ(App.EXEName(), u"forms_gui_test");
    forms_testing::SetCommandLine({u"\"a b.txt\"", u"c"});
    EXPECT_EQ(Command(), u"\"a b.txt\" c");
    forms_testing::SetCommandLine({});
    EXPECT_EQ(Command(), u"");
}

TEST(Services, AppPathIsTheProgramsFolderOrTheUsersWhenThatIsReadOnly) {
    const std::filesystem::path path = App.Path();
    EXPECT_EQ(path, QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
    EXPECT_NE(path.native().back(), '/');
    forms_testing::SetAppPath(u"/tmp/somewhere");
    EXPECT_EQ(App.Path(), u"/tmp/somewhere");
    forms_testing::SetAppPath({});

    QTemporaryDir data;
    const QByteArray xdg = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    forms_testing::SetExecutableFolder(u"/nonexistent/usr/bin");  // not writable
    const QString fallback = QFile::decodeName(App.Path().c_str());
    EXPECT_EQ(fallback, data.path() + "/mojikaekko");
    EXPECT_TRUE(QDir(fallback).exists());  // made on demand
    QTemporaryDir home;
    const QByteArray realHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", "relative/is/ignored");
    EXPECT_EQ(QFile::decodeName(App.Path().c_str()), home.path() + "/.local/share/mojikaekko");
    forms_testing::SetExecutableFolder({});
    qputenv("XDG_DATA_HOME", xdg);
    qputenv("HOME", realHome);
}

TEST(Services, AppPathLeavesAFolderWithoutWritePermissionEvenForRoot) {
    QTemporaryDir bin, data;
    QFile::setPermissions(bin.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                          QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    const QByteArray xdg = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    forms_testing::SetExecutableFolder(bin.path().toStdU16String());
    EXPECT_EQ(QFile::decodeName(App.Path().c_str()), data.path() + "/mojikaekko");
    QFile::setPermissions(bin.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(QFile::decodeName(App.Path().c_str()), bin.path());
    forms_testing::SetExecutableFolder({});
    qputenv("XDG_DATA_HOME", xdg);
}

// A folder whose name is no UTF-8 (code page 932 on a Linux disk) is the folder of that name.
TEST(Services, AppPathKeepsTheBytesOfTheFoldersName) {
    QTemporaryDir parent;
    const std::filesystem::path bin =
        std::filesystem::path(QFile::encodeName(parent.path()).toStdString()) / "\x82\xA0/";
    std::filesystem::create_directory(bin);
    forms_testing::SetExecutableFolder(bin);
    EXPECT_EQ(App.Path().native(), bin.parent_path().native());
    forms_testing::SetExecutableFolder({});
}

TEST(Services, ClipboardTakesPlainText) {
    EXPECT_TRUE(Clipboard.Clear());
    EXPECT_TRUE(Clipboard.SetText(u"アルベド\r\n語"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("アルベド\r\n語"));
}

TEST(Services, RandomNumbersAreSinglePrecisionInZeroToOne) {
    forms_testing::SetRandomSeed(12345);
    std::vector<float> first;
    for (int i = 0; i < 1000; ++i) {
        const float r = Rnd();
        EXPECT_GE(r, 0.0f);
        EXPECT_LT(r, 1.0f);
        first.push_back(r);
    }
    forms_testing::SetRandomSeed(12345);
    EXPECT_EQ(Rnd(), first[0]);
    Randomize();
    const float a = Rnd();
    EXPECT_NE(std::count(first.begin(), first.end(), a), 1000);
    EXPECT_GT(*std::max_element(first.begin(), first.end()), 0.99f);
    EXPECT_LT(*std::min_element(first.begin(), first.end()), 0.01f);
}
