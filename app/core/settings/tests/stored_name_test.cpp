// Names as records store them: blanks of every kind go from both ends, and
// a cut to the record's size never leaves a blank or half a character.
#include "settings/stored_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(StoredName, CutsToTheRecordAndDropsEveryBlankAtTheEnds) {
  const std::string nbsp = "\xC2\xA0";        // U+00A0 no-break space
  const std::string emSpace = "\xE2\x80\x83";  // U+2003
  const std::string ideographic = "\xE3\x80\x80";  // U+3000
  const std::string eAcute = "\xC3\xA9";
  const struct {
    const char* what;
    std::string name;
    std::string stored;
  } cases[] = {
      {"spaces", "  Ann  ", "Ann"},
      {"tabs and line ends", "\tAnn\r\n", "Ann"},
      {"no-break and other Unicode spaces", nbsp + emSpace + "Ann" + ideographic + nbsp, "Ann"},
      {"blanks inside stay", "Ann \t" + nbsp + "Lee", "Ann \t" + nbsp + "Lee"},
      {"nothing but blanks", " \t" + nbsp, ""},
      {"a cut that leaves a space", std::string(298, 'a') + " b", std::string(298, 'a')},
      {"a cut that leaves a no-break space", std::string(297, 'a') + nbsp + "b", std::string(297, 'a')},
      {"a cut inside a character after a space", std::string(297, 'a') + " " + eAcute, std::string(297, 'a')},
      {"a cut inside a character", std::string(298, 'a') + eAcute, std::string(298, 'a')},
      {"blanks at the start take no room", "   " + std::string(299, 'q'), std::string(299, 'q')},
      {"a name that fits is whole", std::string(297, 'a') + eAcute, std::string(297, 'a') + eAcute},
      {"bytes that are no UTF-8 stay", "\xE9t\xE9 ", "\xE9t\xE9"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StoredName(c.name), c.stored) << c.what;
    char field[RV_NAME_SIZE];
    StoreName(field, c.name);
    EXPECT_EQ(std::string(field), c.stored) << c.what;
  }
  EXPECT_EQ(StoredName("Ann Lee", 4), "Ann") << "a smaller room, cut and trimmed alike";
}

}  // namespace
