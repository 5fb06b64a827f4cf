// The help topics by number: each identifier names a page of the help
// folder and an anchor on it, written as "::/page.htm#ANCHOR".
#pragma once

#include <QString>

namespace rolvane {

inline constexpr int kHelpMainTopic = 100;

struct HelpTopicEntry {
  int id;
  const char* topic;  // null ends the table
};

// The program's table of topics.
const HelpTopicEntry* HelpTopicTable();

// The topic of the first entry with helpId, or null.
const char* FindHelpTopic(const HelpTopicEntry* table, int helpId);

// A topic split into its page file ("idh_main.htm") and anchor ("IDH_MAIN");
// both empty for a null topic.
struct HelpPage {
  QString file;
  QString anchor;
};
HelpPage HelpPageOf(const char* topic);

}  // namespace rolvane
