#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/png.h"
#include "tests/engine/text_sprites.h"

namespace {

namespace fs = std::filesystem;

class PngFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(::testing::TempDir()) /
          ("zh_png_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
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
  EXPECT_EQ(names, std::vector<fs::path>{"screenshot.png"});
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

TEST_F(PngFiles, WhatIsNoPictureDoesNotLoad) {
  EXPECT_FALSE(engine::load_png(dir / "missing.png").has_value());
  std::ofstream(dir / "junk.png") << "not a picture";
  std::string error;
  EXPECT_FALSE(engine::load_png(dir / "junk.png", &error).has_value());
  EXPECT_FALSE(error.empty());
}

}  // namespace
