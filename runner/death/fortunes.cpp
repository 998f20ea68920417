#include "runner/death/fortunes.h"

namespace runner {

// Upper case throughout, and none of the marks that the small font draws as stars or signs.
const std::array<Fortune, kFortuneCount> kFortunes = {{
    {"YOU WILL JUMP#HIGHER THAN#YOU THINK."},
    {"THE SPIKE YOU#FEAR IS NOT#THE ONE THAT#GETS YOU."},
    {"A COIN IN THE#HAND IS WORTH#TWO ON A LEDGE."},
    {"WHEN THE ROAD#RUNS OUT, RUN#THE OTHER WAY."},
    {"EVERY WALL IS#A STEP YOU#HAVE NOT#JUMPED YET."},
    {"DO NOT TRUST#THE FLOOR.##IT IS LAVA."},
    {"A LONG JOURNEY#BEGINS WITH#ONE SMALL HOP."},
    {"YOU WILL MEET#A TALL GHOST.##IT IS YOU."},
    {"THE CRUMBS OF#TODAY ARE THE#COOKIES OF#TOMORROW."},
    {"SOMEONE IS#THINKING OF#YOU.##IT IS THE#FORK."},
    {"PATIENCE. THE#NEXT STRETCH IS#ALWAYS KINDER."},
    {"YOUR LUCKY#COLOUR TODAY#IS JELLY BEAN."},
    {"LOOK BEHIND#YOU.##NO, THE#OTHER BEHIND."},
    {"A SNACK A DAY#KEEPS THE#SPIKES AWAY."},
    {"417 902 385#063 758 214#591 336 870#128 649 705"},
    {"", true},
}};

}  // namespace runner
