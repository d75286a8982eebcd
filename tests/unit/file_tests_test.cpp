/*
 * Checks on a real file system what the file helpers answer and what they leave behind. The
 * fixture fills one folder with entries of different kinds, and a single table asks both existence
 * questions of each path. The other tests build their own folder, call a helper and then look
 * again at the names or bytes, so a false result is paired with a check of what is still on disk.
 */
#include "platform/files/file_tests.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <cstring>

#include "temp_folder.h"

namespace {

// One of everything a name can stand for.
class Kinds : public testing::Test {
  protected:
    void SetUp() override {
        PutFile(dir / "file.txt", "x");
        PutFile(dir / ".hidden", "x");
        mkdir((dir / "folder").c_str(), 0755);
        mkdir((dir / ".hiddenfolder").c_str(), 0755);
        mkfifo((dir / "fifo").c_str(), 0644);
        // Link targets are relative, so they resolve from the folder holding the link, not from
        // the working directory of the test.
        symlink("file.txt", (dir / "link-to-file").c_str());
        symlink("folder", (dir / "link-to-folder").c_str());
        symlink("fifo", (dir / "link-to-fifo").c_str());
        symlink("nothing", (dir / "dangling").c_str());
        socket_ = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = dir / "socket";
        // The struct is zeroed and the last byte is left out of the copy, so the path stays
        // NUL-terminated. The bind below is what creates the name on disk.
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
    void TearDown() override { close(socket_); }

    TempFolder dir;
    int socket_ = -1;
};

TEST_F(Kinds, FileExistsOnlyForVisibleRegularFiles) {
    // Both answers follow links: "dangling" is false twice although the link itself is there. A
    // dot name loses only the file answer.
    const struct {
        std::string path;
        bool file, name;
    } cases[] = {
        {dir / "file.txt", true, true},
        {dir / "link-to-file", true, true},
        {dir / "folder", false, true},
        {dir / "link-to-folder", false, true},
        {dir / ".hidden", false, true},
        {dir / ".hiddenfolder", false, true},
        {dir / "fifo", false, true},
        {dir / "link-to-fifo", false, true},
        {dir / "socket", false, true},
        {"/dev/null", false, true},
        {dir / "dangling", false, false},
        {dir / "missing", false, false},
        {dir / "file.txt/", false, false},
        {dir / "folder/.", false, true},
        {"", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileExists(c.path), c.file);
        EXPECT_EQ(NameExists(c.path), c.name);
    }
}

TEST(Folders, MakeFolder) {
    TempFolder dir;
    EXPECT_TRUE(MakeFolder(dir / "History"));
    EXPECT_TRUE(NameExists(dir / "History"));
    EXPECT_FALSE(MakeFolder(dir / "History"));
    // Only the last part of a path is made; a missing parent is a failure.
    EXPECT_FALSE(MakeFolder(dir / "missing/History"));
    PutFile(dir / "plain", "");
    EXPECT_FALSE(MakeFolder(dir / "plain"));
    EXPECT_TRUE(NameExists(dir / "plain"));
}

TEST(Files, RemoveFile) {
    TempFolder dir;
    PutFile(dir / "a", "1");
    PutFile(dir / "readonly", "2");
    chmod((dir / "readonly").c_str(), 0444);
    mkdir((dir / "folder").c_str(), 0755);
    EXPECT_TRUE(RemoveFile(dir / "a"));
    EXPECT_FALSE(NameExists(dir / "a"));
    EXPECT_FALSE(RemoveFile(dir / "a"));
    EXPECT_FALSE(RemoveFile(dir / "readonly"));  // also as root, like Windows' attribute
    EXPECT_EQ(FileBytes(dir / "readonly"), "2");
    EXPECT_FALSE(RemoveFile(dir / "folder"));
    EXPECT_TRUE(NameExists(dir / "folder"));
}

TEST(Files, RenameFileNeverReplaces) {
    TempFolder dir;
    PutFile(dir / "Hist001.bak", "one");
    PutFile(dir / "Hist002.bak", "two");
    // A plain POSIX rename would replace the target silently, so both contents are compared after
    // the refusal.
    EXPECT_FALSE(RenameFile(dir / "Hist002.bak", dir / "Hist001.bak"));
    EXPECT_EQ(FileBytes(dir / "Hist001.bak"), "one");
    EXPECT_EQ(FileBytes(dir / "Hist002.bak"), "two");
    EXPECT_TRUE(RenameFile(dir / "Hist001.bak", dir / "Hist000.bak"));
    EXPECT_EQ(FileBytes(dir / "Hist000.bak"), "one");
    EXPECT_FALSE(FileExists(dir / "Hist001.bak"));
    EXPECT_FALSE(RenameFile(dir / "Hist001.bak", dir / "Hist003.bak"));
}

}  // namespace
