#pragma once
// The picture a share carries: asked for during a frame, it is taken at the end of that
// frame's world draw (the world and every object, not the HUD, toast or hints of the screen
// overlay), with the best distance and the logo stamped over it, and saved as
// "screenshot.png" at the view's size. The buttons named in the request are left out.

#include <vector>

#include "engine/core/instance.h"

namespace frontend {

inline constexpr std::string_view kScreenshotFile = "screenshot.png";

// Where the stamp's best distance stands: its top 21 px under the view's top, its bottom
// 21 px over the view's bottom, or no stamp at all.
enum class StampPlace { none, top, bottom };

class obj_capture : public engine::Instance {
 public:
  static constexpr std::string_view kTypeName = "obj_capture";
  using Parent = engine::Instance;

  void on_create() override;
  void on_draw(engine::Canvas& canvas) override;

  StampPlace stamp = StampPlace::none;
  // Hidden for this frame's draw, shown again once the picture is taken.
  std::vector<engine::Handle> left_out;
  // Whether the last picture taken was saved.
  bool saved = false;
};

// Asks for the picture in this frame; `left_out` are hidden until it is taken.
void request_capture(engine::Room& room, StampPlace stamp, std::vector<engine::Handle> left_out);

// Opens the share sheet pointing at (x, y) of the room with `text`, the game's home page and the picture.
void share_with_picture(engine::Room& room, double x, double y, std::string_view text);

}  // namespace frontend
