/*
 * Checks that a share is written to disk as a folder of its own under "outbox", with the text, the
 * link and a copy of the picture as files. A share is built in steps: prepare empties what was
 * gathered, the add calls fill it, launch writes it, and finished, activity and last_folder then
 * report the outcome. The save folder is both where pictures are taken from and the parent of the
 * outbox, so tests place their files there before launching. The fake keeps its launches in a list
 * for the test to inspect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "services/share/desktop_share.h"
#include "services/share/fake_share.h"
#include "tests/services/temp_dir.h"

namespace services {
namespace {

namespace fs = std::filesystem;

// Reads in binary so bytes are compared as written. A file that cannot be opened gives an empty
// string, which fails the checks that expect content.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces any earlier content. The unnamed stream is closed when the statement ends, so the next
// call already reads the full text.
void write_file(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class DesktopShareTest : public ::testing::Test {
 protected:
  // Runs one whole share through the fixture's object. A test that has not written screenshot.png
  // first gets a share without a picture. The anchor is set before prepare, which leaves it
  // standing.
  void share_with_picture(const std::string& text) {
    share.anchor(100, 200, 64, 64);
    share.prepare();
    share.add_text(text);
    share.add_link("https://example.com/zorbel-hop/");
    share.add_image("screenshot.png");
    share.launch();
  }

  CallLog calls;
  services_test::TempDir dir;
  // Declared last because it is built from calls and dir. Members are destroyed in reverse order,
  // so the share goes before its folder is removed and before the log it uses.
  DesktopShare share{calls, dir.path()};
};

TEST_F(DesktopShareTest, ALaunchWritesTheTextTheLinkAndACopyOfThePicture) {
  write_file(dir.path() / "screenshot.png", "picture one");
  share_with_picture("My high score is 150 in #zorbelhop");

  EXPECT_TRUE(share.finished());
  EXPECT_EQ(share.activity(), "outbox");
  const fs::path folder = share.last_folder();
  // With an empty folder the paths below would be relative ones, read from the working directory.
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.parent_path(), dir.path() / "outbox");
  // The text and the link each gain a line end, while the picture is copied byte for byte.
  EXPECT_EQ(read_file(folder / "text.txt"), "My high score is 150 in #zorbelhop\n");
  EXPECT_EQ(read_file(folder / "link.txt"), "https://example.com/zorbel-hop/\n");
  EXPECT_EQ(read_file(folder / "picture.png"), "picture one");
}

TEST_F(DesktopShareTest, ALaterShareNeverOverwritesAnEarlierOne) {
  write_file(dir.path() / "screenshot.png", "picture one");
  share_with_picture("first");
  // Copied by value, because the next launch changes what last_folder answers.
  const fs::path first = share.last_folder();
  // The game replaces its screenshot between shares; the first share keeps its copy.
  write_file(dir.path() / "screenshot.png", "picture two");
  share_with_picture("second");
  const fs::path second = share.last_folder();

  ASSERT_NE(first, second);
  EXPECT_EQ(read_file(first / "text.txt"), "first\n");
  EXPECT_EQ(read_file(first / "picture.png"), "picture one");
  EXPECT_EQ(read_file(second / "text.txt"), "second\n");
  EXPECT_EQ(read_file(second / "picture.png"), "picture two");
}

TEST_F(DesktopShareTest, SharesOfAnEarlierRunStayAsTheyAre) {
  share_with_picture("earlier run");
  const fs::path earlier = share.last_folder();
  // A second object on the same folder plays the next start of the program. It knows nothing of
  // the first object's shares except what is on disk, and must still pick an unused folder name.
  DesktopShare next_run{calls, dir.path()};
  next_run.prepare();
  next_run.add_text("this run");
  next_run.launch();
  ASSERT_NE(next_run.last_folder(), earlier);
  EXPECT_EQ(read_file(earlier / "text.txt"), "earlier run\n");
}

TEST_F(DesktopShareTest, TheSharedTextNeverNamesAFile) {
  write_file(dir.path() / "run me.sh", "echo");
  share.prepare();
  // Text that looks like a path must end up as the content of text.txt and nowhere in a file name.
  share.add_text("../../escaped");
  // The copy does not take over the name or the .sh ending: it is expected as picture.img.
  share.add_image("run me.sh");
  share.add_image("../not-here.png");  // missing: the share goes without it
  share.launch();
  ASSERT_EQ(share.activity(), "outbox");
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
    names.push_back(fs::relative(entry.path(), dir.path()).string());
  }
  // Directory iteration has no fixed order, so the names are sorted before comparing. There is no
  // link.txt in the list because add_link was not called.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"outbox", "outbox/share_0001", "outbox/share_0001/picture.img",
                                             "outbox/share_0001/text.txt", "run me.sh"}));
}

// A share copies the game's own pictures only: nothing from outside the save folder,
// whether named by a path that climbs out, an absolute path, or a link inside the folder.
TEST(DesktopShareImages, OnlyPlainFilesInsideTheSaveFolderAreShared) {
  services_test::TempDir root;
  // The save folder sits one level below the temporary root, so that "../outside" leads to a real
  // folder beside it.
  const fs::path saves = root.path() / "saves";
  const fs::path outside = root.path() / "outside";
  fs::create_directories(saves / "shots");
  fs::create_directories(outside);
  write_file(outside / "outside.txt", "secret");
  write_file(saves / "screenshot.png", "own picture");
  write_file(saves / "shots" / "older.png", "own older picture");
  // Three entries inside the save folder that lead to content outside it: a link to a file, a link
  // to a folder and a second hard link to the same file.
  fs::create_symlink(outside / "outside.txt", saves / "link.png");
  fs::create_symlink(outside, saves / "linked_folder");
  std::error_code ec;
  // The error code keeps a failure from throwing. Without the link, "hard.png" would simply not
  // exist, and its case expects no copy either way.
  fs::create_hard_link(outside / "outside.txt", saves / "hard.png", ec);  // same file system: it works
  struct Case {
    std::string image;
    std::string shared;  // what the copy holds, "" for none
  };
  // What counts is where a path ends, not how it is written: "shots/../screenshot.png" comes back
  // to saves/screenshot.png and is shared, while "../outside/outside.txt" leaves saves and is not.
  // An absolute path into the folder is accepted as well. Folders and an empty name give no copy.
  const std::vector<Case> cases = {
      {"screenshot.png", "own picture"},
      {(saves / "screenshot.png").string(), "own picture"},
      {"shots/../screenshot.png", "own picture"},
      {"shots/older.png", "own older picture"},
      {"../outside/outside.txt", ""},
      {"../../../../../../../../etc/hostname", ""},
      {(outside / "outside.txt").string(), ""},
      {"/etc/hostname", ""},
      {"link.png", ""},
      {"linked_folder/outside.txt", ""},
      {"hard.png", ""},
      {"shots", ""},
      {".", ""},
      {"..", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.image);
    CallLog calls;
    DesktopShare share{calls, saves};
    share.prepare();
    share.add_text("look");
    share.add_image(c.image);
    share.launch();
    // A refused picture does not stop the share: the folder with its text must still be there.
    ASSERT_FALSE(share.last_folder().empty());
    std::vector<std::string> copies;
    for (const auto& entry : fs::directory_iterator(share.last_folder())) {
      // Whatever is not text.txt counts as a copy, under any name, so even an empty file left by a
      // refused picture would fail the comparison.
      if (entry.path().filename() != "text.txt") copies.push_back(read_file(entry.path()));
    }
    EXPECT_EQ(copies, c.shared.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.shared});
  }
  // The links must not have led to a write into the outside file.
  EXPECT_EQ(read_file(outside / "outside.txt"), "secret");
}

TEST_F(DesktopShareTest, PrepareStartsAnEmptyShareAndClearsTheOutcome) {
  share_with_picture("first");
  // Prepare has to take back the finished state, or a caller polling for the new share would read
  // the old outcome.
  share.prepare();
  EXPECT_FALSE(share.finished());
  EXPECT_EQ(share.activity(), "");
  EXPECT_TRUE(share.pending().texts.empty());
  EXPECT_EQ(share.pending().x, 100);  // the anchor stays until set again
}

TEST_F(DesktopShareTest, AnOutboxThatCannotBeMadeReadsAsACancel) {
  write_file(dir.path() / "outbox", "a file where the folder should be");
  share_with_picture("text");
  // A failed launch still turns finished true, so a caller waiting for it does not wait forever.
  // Only the empty activity sets it apart from a written share, which reports "outbox".
  EXPECT_TRUE(share.finished());
  EXPECT_EQ(share.activity(), "");
}

TEST(FakeShare, KeepsEachLaunchAndClosesAsScripted) {
  CallLog calls;
  FakeShare share{calls};
  // With this off, launch leaves the share open and finished stays false until close is called.
  share.set_closes_at_once(false);
  share.set_activity("messages");
  share.prepare();
  share.add_text("I just got 60 coins from the Piggy Bank in #zorbelhop");
  share.launch();
  EXPECT_FALSE(share.finished());
  EXPECT_TRUE(share.open());
  share.close();
  EXPECT_TRUE(share.finished());
  EXPECT_EQ(share.activity(), "messages");
  ASSERT_EQ(share.launched().size(), 1u);
  EXPECT_EQ(share.launched()[0].texts,
            std::vector<std::string>{"I just got 60 coins from the Piggy Bank in #zorbelhop"});
}

}  // namespace
}  // namespace services
