/*
 * Holds the character table and the lookups over it. Everything goes through a character's
 * position: roster_index turns an identifier into one, and the title lookup builds on that.
 */
#include "runner/roster.h"

namespace runner {

// The identifiers also serve as keys in the characters save, so renaming one detaches what was
// stored under the old name. The array size rejects a 41st entry at compile time, but a missing
// one would leave a blank at the end.
const std::array<Character, kRosterSize> kRoster = {{
    {"zorbel", "ZORBEL#MAN"},
    {"donut", "DOUGHY#DONUT"},
    {"pancake", "PAPA#PANCAKE"},
    {"icecream", "INDIE#ICECREAM"},
    {"frankfurt", "FRIENDZONED#FRANKFURT"},
    {"sushi", "SUGOI#SUSHI"},
    {"dumplin", "DUMPLING#DESU"},
    {"fortune", "FORTUNE#COOKIE"},
    {"taco", "TENACIOUS#TACO"},
    {"burrito", "BAFFLED#BURRITO"},
    {"pizza", "PEPPERONI#PIZZA"},
    {"nyan", "NYAN#ZORBEL"},
    {"norrit", "NORRIT"},
    {"cherry", "CHEEKY#CHERRY"},
    {"jaffa", "JAFFA#CAKE"},
    {"sock", "THAT ONE#SOCK"},
    {"icepop", "POLAR#POPSICLE"},
    {"can", "SHAKEN#SODA"},
    {"gamegirl1", "GAME#GIRL"},
    {"pork", "PERKY#PORK"},
    {"potato", "PARKOUR#POTATO"},
    {"coconut", "COMMITTED#COCONUT"},
    {"tea", "MR.TEA"},
    {"carton", "CARL THE#CARTON"},
    {"cookie", "CHOC CHIP#COOKIE"},
    {"icecreamsand", "ICE CREAM#SANDWICH"},
    {"jellybean", "JOYOUS#JELLY BEAN"},
    {"kitkat", "KOOKY#KIT KAT"},
    {"lollipop", "LOONY#LOLLIPOP"},
    {"marshmallow", "MALICIOUS#MARSHMALLOW"},
    {"skull", "SPOOKY SCARY#SKELETON"},
    {"pumpkin", "PETRIFIED#PUMPKIN"},
    {"cereal", "CEREAL#KILLER"},
    {"zombie", "ZOMBIE#ZUCCHINI"},
    {"ghost", "GROOVY#GHOST"},
    {"pudding", "CHRISTMAS#PUDDING"},
    {"carrot", "CARROT FOR#RUDOLF"},
    {"mince", "MINCE#PIE"},
    {"ginger", "GINGERBREAD#MAN"},
    {"pres", "PERFECT#PRESENT"},
}};

void init_charaters(std::array<std::string, kRosterSize>& c, int& c_length) {
  for (std::size_t i = 0; i < kRoster.size(); ++i) c[i] = std::string(kRoster[i].id);
  c_length = static_cast<int>(c.size());
}

// `name` is overwritten before the lookup, so `id` must not view into it. For example, "can" is
// found at index 17 and gives "SHAKEN#SODA".
void charater_names(std::string_view id, std::string& name) {
  name = "LOCKED";
  if (int i = roster_index(id); i >= 0) name = std::string(kRoster[static_cast<std::size_t>(i)].title);
}

// The match is exact and case-sensitive; "nyan" gives 11.
int roster_index(std::string_view id) {
  for (std::size_t i = 0; i < kRoster.size(); ++i) {
    if (kRoster[i].id == id) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace runner
