/*
 * Writes small pictures into a folder of the test's own, loads them back and looks at what is left
 * on disk. The fixture empties and remakes that folder before each test, so a test can list it and
 * expect only its own files. save_png is held to replacing a picture at the given name,
 * save_new_png to leaving what stands there alone and returning the name it wrote.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/png.h"
#include "tests/engine/test_canvas_sprites.h"

namespace {

namespace fs = std::filesystem;

class PngFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps apart test runs of other checkouts on the same machine.
    dir = fs::path(::testing::TempDir()) / ("zh_png_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that ended before TearDown may have left a folder under the same process id. Removing
    // a path that does not exist is no error.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path dir;
};

TEST_F(PngFiles, PixelsAndTransparencySurviveTheRoundTrip) {
  const engine::Image img = test_art::image({"RG.", "Bh#"});
  const fs::path file = dir / "picture.png";
  std::string error;
  ASSERT_TRUE(engine::save_png(img, file, &error)) << error;
  const auto back = engine::load_png(file, &error);
  ASSERT_TRUE(back.has_value()) << error;
  EXPECT_EQ(back->width, 3);
  EXPECT_EQ(back->height, 2);
  EXPECT_EQ(back->pixels, img.pixels);
}

TEST_F(PngFiles, OnlyTheFinishedFileIsLeft) {
  const fs::path file = dir / "screenshot.png";
  ASSERT_TRUE(engine::save_png(test_art::image({"#"}), file));
  ASSERT_TRUE(engine::save_png(test_art::image({"RR"}), file));  // replaces the first
  std::vector<fs::path> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  // The whole folder is compared, so a temporary file left by either save would fail this.
  EXPECT_EQ(names, std::vector<fs::path>{"screenshot.png"});
  // Width 2 can only come from the second picture; the first was one pixel wide.
  EXPECT_EQ(engine::load_png(file)->width, 2);
}

TEST_F(PngFiles, AFolderThatIsMissingIsReported) {
  std::string error;
  EXPECT_FALSE(engine::save_png(test_art::image({"#"}), dir / "nowhere" / "x.png", &error));
  EXPECT_NE(error.find("x.png"), std::string::npos) << error;
}

TEST_F(PngFiles, AnEmptyImageIsNotSaved) {
  std::string error;
  EXPECT_FALSE(engine::save_png(engine::Image{}, dir / "empty.png", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(fs::exists(dir / "empty.png"));
}

std::string read_text(const fs::path& p) {
  // Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty
  // string, which differs from the expected "keep".
  std::ifstream in(p, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// A new picture never lands where something stands already, nor through a link planted at
// its name or at the name its temporary once had: it takes the next free number.
TEST_F(PngFiles, ANewPictureTakesTheNextFreeNameAndNeverGoesThroughALink) {
  struct Case {
    std::string what;
    // Sets up the obstacle before the save: name is the path asked for, outside a file that must
    // stay untouched.
    std::function<void(const fs::path& name, const fs::path& outside)> plant;
    std::string expected;  // the name written
  };
  const std::vector<Case> cases = {
      {"nothing", [](const fs::path&, const fs::path&) {}, "shot.png"},
      {"a file", [](const fs::path& name, const fs::path&) { std::ofstream(name) << "older"; }, "shot_2.png"},
      {"a folder", [](const fs::path& name, const fs::path&) { fs::create_directory(name); }, "shot_2.png"},
      {"a link to a file",
       [](const fs::path& name, const fs::path& outside) { fs::create_symlink(outside, name); },
       "shot_2.png"},
      {"a dangling link",
       [](const fs::path& name, const fs::path& outside) {
         // The target does not exist, so fs::exists(name) would be false although the name is
         // taken. Writing through the link would create outside.txt.new, which is checked for
         // below.
         fs::create_symlink(outside.string() + ".new", name);
       },
       "shot_2.png"},
      {"a link at the temporary's old name",
       [](const fs::path& name, const fs::path& outside) {
         fs::create_symlink(outside, name.string() + ".partial");
         fs::create_symlink(outside.string() + ".new", name.string() + ".partial.1");
       },
       "shot.png"},
      {"a file and a folder",
       [](const fs::path& name, const fs::path&) {
         std::ofstream(name) << "older";
         fs::create_directory(name.parent_path() / "shot_2.png");
       },
       "shot_3.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Obstacles and pictures of the case before would change which name is free.
    fs::remove_all(dir);
    fs::create_directories(dir / "shots");
    const fs::path outside = dir / "outside.txt";
    std::ofstream(outside) << "keep";
    const fs::path name = dir / "shots" / "shot.png";
    c.plant(name, outside);
    std::string error;
    const auto written = engine::save_new_png(test_art::image({"RG"}), name, &error);
    ASSERT_TRUE(written.has_value()) << error;
    EXPECT_EQ(*written, dir / "shots" / c.expected);
    EXPECT_FALSE(fs::is_symlink(*written));
    EXPECT_EQ(engine::load_png(*written)->width, 2);
    EXPECT_EQ(read_text(outside), "keep");
    EXPECT_FALSE(fs::exists(outside.string() + ".new"));
    // Holds for the cases that planted a plain file at the name. is_regular_file follows links, so
    // links are ruled out separately; where shot.png is the expected name, it now holds the new
    // picture.
    if (fs::is_regular_file(name) && !fs::is_symlink(name) && c.expected != "shot.png") {
      EXPECT_EQ(read_text(name), "older");
    }
    for (const auto& entry : fs::directory_iterator(dir / "shots")) {
      // The planted link shot.png.partial.1 matches this text too, hence the symlink test;
      // shot.png.partial has no dot at its end and does not match.
      const bool temporary = entry.path().string().find(".partial.") != std::string::npos;
      EXPECT_FALSE(temporary && !entry.is_symlink()) << entry.path() << " is left behind";
    }
  }
}

TEST_F(PngFiles, AReplacedPictureIsNotWrittenThroughALinkAtItsTemporaryName) {
  const fs::path outside = dir / "outside.txt";
  std::ofstream(outside) << "keep";
  const fs::path file = dir / "frame.png";
  fs::create_symlink(outside, file.string() + ".partial");
  ASSERT_TRUE(engine::save_png(test_art::image({"#"}), file));
  EXPECT_EQ(read_text(outside), "keep");
  EXPECT_FALSE(fs::is_symlink(file));
  EXPECT_EQ(engine::load_png(file)->width, 1);
}

TEST_F(PngFiles, ANewPictureInAFolderThatCannotTakeItIsReported) {
  std::string error;
  EXPECT_FALSE(engine::save_new_png(test_art::image({"#"}), dir / "nowhere" / "x.png", &error).has_value());
  EXPECT_NE(error.find("x.png"), std::string::npos) << error;
}

TEST_F(PngFiles, WhatIsNoPictureDoesNotLoad) {
  EXPECT_FALSE(engine::load_png(dir / "missing.png").has_value());
  // The unnamed stream closes at the end of the statement, so the text is written out before the
  // load.
  std::ofstream(dir / "junk.png") << "not a picture";
  std::string error;
  EXPECT_FALSE(engine::load_png(dir / "junk.png", &error).has_value());
  EXPECT_FALSE(error.empty());
}

}  // namespace
