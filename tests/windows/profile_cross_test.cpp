// The Linux build's profile functions (profile.cpp, built into this test; the Windows program
// calls kernel32's) against the system's own (here Wine's) on the same files:
// every query on every file, and every change to every file, must come out the same, bar the
// differences written down below. Wine writes a changed file back whole in a form of its own
// (no blanks around names, "=" and brackets), where Windows changes only the line it sets as
// ours does; a change is therefore compared by what the system reads from the two files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/profile/profile.h"
#include "platform/profile/system_profile.h"
#include "this_process.h"

namespace fs = std::filesystem;

namespace {

// Files of code page 932 bytes; ア is 0x83 0x41, ヂ 0x83 0x61, ゾ 0x83 0x5D ("]" as trail).
const char* const kFiles[] = {
    "[s]\r\nk=v\r\n",
    "[Sec]\r\nKey=v\r\n",
    "[\x83\x41]\r\n\x83\x41=1\r\nk=2\r\n",
    "[\x83\x5D]\r\nk=1\r\n[s]\r\nk=2\r\n",
    "  [ s ]  \r\n  k  =  v  \r\n",
    "\t[\ts\t]\t\r\n\tk\t=\tv w\t\r\n",
    "[s]\r\nk=\"v\"\r\n",
    "[s]\r\nk='v'\r\n",
    "[s]\r\nk= \" v \" \r\n",
    "[s]\r\nk=\"v'\r\n",
    "[s]\r\nk=\"\r\n",
    "[s]\r\nk=1 ; x\r\n",
    "[s]\r\nk=a=b\r\n",
    "[s]\r\nk=\r\n",
    "[s]\r\nk\r\n",
    "[s]\r\n; note\r\nk=v\r\n",
    "[s]\r\nk=1\r\nk=2\r\n",
    "[s]\r\na=1\r\n[S]\r\na=2\r\nb=3\r\n",
    "k=0\r\n[s]\r\nk=1\r\n",
    "[a]\r\nk=1\r\n[b]\r\n",
    "[s]\nk=v",
    "[s]\r\nk=v",
    "[s\r\nk=v\r\n",
    "[a]\r\n[s\r\nk=v\r\n",
    "[s] tail\r\nk=v\r\n",
    "",
    "\xEF\xBB\xBF[s]\r\nk=v\r\n",
};

struct Query {
    const char* section;
    const char* key;
};
const Query kQueries[] = {
    {"s", "k"},        {"S", "K"},        {"sec", "key"}, {"\x83\x41", "\x83\x41"},
    {"\x83\x61", "k"}, {"\x83\x5D", "k"}, {"a", "k"},     {"b", "k"},
    {"s", "a"},        {"s", "b"},        {"", "k"},      {"s", "x"},
};

// A file of its own for each call: the system keeps the file it read last in memory.
class Files : public testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / (L"moji-profile-" + std::to_wstring(ThisProcessId()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    std::string Put(const std::string& bytes) {
        const fs::path path = dir_ / (std::to_string(++count_) + ".ini");
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

  private:
    fs::path dir_;
    int count_ = 0;
};

// Where the system reads otherwise than ours: Wine takes the keys before the first section as
// a section named "".
const struct Difference {
    const char* file;
    const char* section;
    const char* key;
} kReadingDifferences[] = {
    {"k=0\r\n[s]\r\nk=1\r\n", "", "k"},
    {"[s\r\nk=v\r\n", "", "k"},
};

bool Differs(const char* file, const Query& q) {
    for (const Difference& d : kReadingDifferences) {
        if (std::string(d.file) == file && std::string(d.section) == q.section &&
            std::string(d.key) == q.key)
            return true;
    }
    return false;
}

TEST_F(Files, ReadingAsTheSystemReads) {
    for (const char* file : kFiles) {
        for (const Query& q : kQueries) {
            SCOPED_TRACE(testing::PrintToString(std::string(file)) + " [" + q.section + "] " +
                         q.key);
            const std::string path = Put(file);
            char ours[64], system[64];
            const uint32_t n =
                GetPrivateProfileStringA(q.section, q.key, "<none>", ours, 64, path.c_str());
            const uint32_t m =
                SystemGetPrivateProfileString(q.section, q.key, "<none>", system, 64, path.c_str());
            if (Differs(file, q)) {
                EXPECT_NE(std::string(ours), std::string(system)) << "no difference any more";
                continue;
            }
            EXPECT_EQ(std::string(ours), std::string(system));
            EXPECT_EQ(n, m);
        }
    }
}

std::string SystemRead(const std::string& path, const Query& q) {
    char value[64];
    SystemGetPrivateProfileString(q.section, q.key, "<none>", value, 64, path.c_str());
    return value;
}

struct Change {
    const char* section;
    const char* key;
    const char* value;
};
const Change kChanges[] = {
    {"s", "k", "new"},   {"S", "K", "new"},       {"s", "n", "v"},        {"b", "k", "v"},
    {"s", "k", nullptr}, {"s", nullptr, nullptr}, {"\x83\x61", "k", "v"}, {"s", "k", ""},
};

TEST_F(Files, WritingAsTheSystemWrites) {
    for (const char* file : kFiles) {
        for (const Change& c : kChanges) {
            SCOPED_TRACE(testing::PrintToString(std::string(file)) + " [" + c.section + "] " +
                         (c.key ? c.key : "(null)") + "=" + (c.value ? c.value : "(null)"));
            const std::string ours = Put(file), system = Put(file);
            EXPECT_EQ(WritePrivateProfileStringA(c.section, c.key, c.value, ours.c_str()) != 0,
                      SystemWritePrivateProfileString(c.section, c.key, c.value, system.c_str()));
            for (const Query& q : kQueries) {
                EXPECT_EQ(SystemRead(ours, q), SystemRead(system, q)) << q.section << " " << q.key;
            }
        }
    }
}

// The settings file as the program writes it at every end, key by key, first into no file and
// then over the one it wrote: the same bytes from both, so that the Windows program leaves the
// file the Linux program does.
TEST_F(Files, TheProgramsSettingsFileComesOutTheSameBytes) {
    struct Write {
        const char* section;
        const char* key;
        const char* value;
    };
    const Write kSession[] = {
        {"\x90\xdd\x92\xe8", "\x82\xa0\x82\xc9\x82\xdf", "1"},          // 設定, あにめ
        {"\x90\xdd\x92\xe8", "\x8d\xc5\x91\x4f\x96\xca", "0"},          // 最前面
        {"\x90\xdd\x92\xe8", "\x8f\xed\x92\x93", "1"},                  // 常駐
        {"\x90\xdd\x92\xe8", "\x83\x4a\x83\x5e\x83\x4a\x83\x69", "0"},  // カタカナ
        {"\x90\xdd\x92\xe8", "\x88\xca\x92\x75", "1"},                  // 位置
        {"\x88\xca\x92\x75\x8f\xee\x95\xf1", "FrmHeight", "2760"},      // 位置情報
        {"\x88\xca\x92\x75\x8f\xee\x95\xf1", "FrmWidth", "6930"},
        {"\x88\xca\x92\x75\x8f\xee\x95\xf1", "FrmTop", "6300"},
        {"\x88\xca\x92\x75\x8f\xee\x95\xf1", "FrmLeft", "-45"},
    };
    const std::string ours = Put(""), system = Put("");
    fs::remove(ours);
    fs::remove(system);
    for (int run = 0; run < 2; ++run) {
        for (const Write& w : kSession) {
            ASSERT_NE(WritePrivateProfileStringA(w.section, w.key, w.value, ours.c_str()), 0);
            ASSERT_TRUE(SystemWritePrivateProfileString(w.section, w.key, w.value, system.c_str()));
        }
        std::ifstream oursFile(ours, std::ios::binary), systemFile(system, std::ios::binary);
        const std::string oursBytes{std::istreambuf_iterator<char>(oursFile), {}};
        const std::string systemBytes{std::istreambuf_iterator<char>(systemFile), {}};
        EXPECT_EQ(oursBytes, systemBytes) << "run " << run;
    }
}

}  // namespace
