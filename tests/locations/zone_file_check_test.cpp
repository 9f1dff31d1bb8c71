/*
 * Checks ZoneFileProblem and ZoneDatabaseProblem against a scratch folder of deliberately damaged
 * zone files and against the system's /usr/share/zoneinfo, so tzdata must be installed. The
 * fixture copies the system's Europe/London bytes, and each test writes altered copies through
 * Make, then expects the exact message the check returns, or an empty string for a sound file or
 * database. The offsets altered follow the TZif layout: a 44-byte header, 4-byte transition times,
 * then one type index per transition.
 */
#include "locations/core/zone_file_check.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace chronel {
namespace {

namespace fs = std::filesystem;

// A stream that failed to open yields an empty string, which SetUp's size assertion then rejects.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is flushed and closed at the end of the statement, so the file is complete
// before any check reads it.
void Write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// A small damaged zone folder: copies of tzdata's Europe/London (a version 2+ file) cut,
// zeroed and altered, a FIFO and a folder in a file's place.
class DamagedZoneFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel test runs apart; removing first clears leftovers from an
        // earlier run that had the same id.
        folder_ = fs::temp_directory_path() / ("chronel-zones-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        london_ = ReadAll("/usr/share/zoneinfo/Europe/London");
        ASSERT_GT(london_.size(), 1000u) << "tzdata's Europe/London is needed";
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path Make(const std::string& name, const std::string& bytes) {
        Write(folder_ / name, bytes);
        return folder_ / name;
    }
    fs::path folder_;
    std::string london_;
};

TEST_F(DamagedZoneFolder, WholeZoneFilesPass) {
    EXPECT_EQ(ZoneFileProblem(Make("whole", london_)), "");
    for (const char* zone : {"UTC", "America/Nuuk", "Asia/Kolkata", "Australia/Lord_Howe", "right/UTC"}) {
        EXPECT_EQ(ZoneFileProblem(fs::path("/usr/share/zoneinfo") / zone), "") << zone;
    }
    EXPECT_EQ(ZoneDatabaseProblem("/usr/share/zoneinfo"), "");
}

TEST_F(DamagedZoneFolder, EveryDamageIsNamedBeforeTheLibraryReadsTheFile) {
    // Cut anywhere: in the first header, the first block, the second header, the second block.
    for (std::size_t size : {std::size_t{0}, std::size_t{3}, std::size_t{43}, std::size_t{44}, std::size_t{300}, london_.size() / 2, london_.size() - 80}) {
        // Sizes 0 and 3 stop inside the magic, 43 one byte short of the header, 44 at its end; all
        // must give the same message.
        EXPECT_EQ(ZoneFileProblem(Make("cut", london_.substr(0, size))), "is cut short") << size;
    }
    EXPECT_EQ(ZoneFileProblem(Make("zeroed", std::string(london_.size(), '\0'))), "is not a compiled zone file");
    std::string badVersion = london_;
    // Byte 4 is the version byte that follows the 4-byte magic.
    badVersion[4] = '9';
    EXPECT_EQ(ZoneFileProblem(Make("version", badVersion)), "is of an unknown TZif version");
    // The first transition's type index (after the header and the 4-byte times) made 255.
    std::string badIndex = london_;
    // The transition count sits big-endian at bytes 32 to 35; only its low two bytes are read,
    // which is enough below 65536 transitions. For example, a count of 243 puts the first type
    // index at 44 + 4 × 243 = 1016.
    const auto timeCount = static_cast<unsigned char>(london_[35]) | static_cast<unsigned char>(london_[34]) << 8;
    badIndex[44 + 4 * timeCount] = static_cast<char>(255);
    EXPECT_EQ(ZoneFileProblem(Make("index", badIndex)), "names a local time type it does not have");
    // 2 << 20 appends 2 MiB of zeros, taking the file past the 1 MiB limit.
    EXPECT_EQ(ZoneFileProblem(Make("huge", london_ + std::string(2 << 20, '\0'))), "is larger than any zone file (1 MiB)");

    ASSERT_EQ(::mkfifo((folder_ / "fifo").c_str(), 0600), 0);
    EXPECT_EQ(ZoneFileProblem(folder_ / "fifo"), "is a FIFO");  // returns: nothing opens it
    fs::create_directory(folder_ / "dir");
    EXPECT_EQ(ZoneFileProblem(folder_ / "dir"), "is a directory");
    EXPECT_EQ(ZoneFileProblem(folder_ / "absent"), "is missing");
}

TEST_F(DamagedZoneFolder, TheDatabaseFilesReadAtLoadAreCheckedToo) {
    EXPECT_EQ(ZoneDatabaseProblem(folder_), "");  // none of them: nothing to read
    ASSERT_EQ(::mkfifo((folder_ / "tzdata.zi").c_str(), 0600), 0);
    EXPECT_EQ(ZoneDatabaseProblem(folder_), (folder_ / "tzdata.zi").string() + " is not a regular file");
    fs::remove(folder_ / "tzdata.zi");
    fs::create_directory(folder_ / "right");
    // A 100-byte file passes the header but cuts the data, and placing it under right/ shows the
    // database check also reaches that subfolder.
    Make("right/UTC", london_.substr(0, 100));
    EXPECT_EQ(ZoneDatabaseProblem(folder_), (folder_ / "right/UTC").string() + " is cut short");
}

}  // namespace
}  // namespace chronel
