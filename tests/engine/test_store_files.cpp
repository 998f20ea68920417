// File checks used by the start-up (is a save file there?) and the reset of all progress.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/data/files.h"

namespace engine::ds {
namespace {

namespace fs = std::filesystem;

// Each test starts with one small file and one empty subfolder in a folder of its own.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zh_files_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // test body runs.
    std::ofstream(dir_ / "settingdata.dat") << "x";
    fs::create_directory(dir_ / "folder");
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(FilesTest, ExistsOnlyForFiles) {
  EXPECT_TRUE(file_exists(dir_ / "settingdata.dat"));
  EXPECT_FALSE(file_exists(dir_ / "chardata.dat"));
  EXPECT_FALSE(file_exists(dir_ / "folder"));
  // Looking below a plain file is an error for the system; it has to come back as false, not as an
  // exception.
  EXPECT_FALSE(file_exists(dir_ / "settingdata.dat" / "below a file"));
  EXPECT_FALSE(file_exists(""));
}

TEST_F(FilesTest, DeleteReportsWhetherTheFileIsGone) {
  EXPECT_TRUE(file_delete(dir_ / "settingdata.dat"));
  EXPECT_FALSE(fs::exists(dir_ / "settingdata.dat"));
  EXPECT_TRUE(file_delete(dir_ / "settingdata.dat"));  // Already gone.
  EXPECT_TRUE(file_delete(dir_ / "never there"));
  // std::filesystem::remove would delete an empty folder, so folders have to be refused
  // explicitly.
  EXPECT_FALSE(file_delete(dir_ / "folder"));
  EXPECT_TRUE(fs::is_directory(dir_ / "folder"));
}

TEST_F(FilesTest, DeletingALinkKeepsItsTarget) {
  // The link itself must go. Following it would delete the file it points to.
  fs::create_symlink(dir_ / "settingdata.dat", dir_ / "link.dat");
  EXPECT_TRUE(file_delete(dir_ / "link.dat"));
  EXPECT_TRUE(file_exists(dir_ / "settingdata.dat"));
}

}  // namespace
}  // namespace engine::ds
