/*
 * Provides a host services table whose entries all write to one file-wide record and take their
 * answers from it. A test scripts that record, lets the code under test call the table, then reads
 * what was asked. The record lives as long as the process, so entries of an earlier test stay in
 * it until it is reset.
 */
#include "test_support/fake_host_services.h"

#include <gtest/gtest.h>

#include <module_support/text_copy.h>

namespace {

FakeHost host;

int32_t CopyOut(const std::string& text, char* buffer, int32_t bufferSize) {
  return module_support::CopyText(text.c_str(), buffer, bufferSize);
}

void ShowHelpTopic(void* owner, int32_t topic) { host.helps.push_back({owner, topic}); }

int32_t ShowMessage(void*, int32_t icon, int32_t buttons, const char* title, const char* text) {
  host.messages.push_back({icon, buttons, title, text});
  // Other boxes leave the queue alone: with one No queued, an OK box followed by a Yes/No box gets
  // OK, then No.
  if (buttons != RV_BUTTONS_YES_NO) return RV_ANSWER_OK;
  if (host.answers.empty()) return RV_ANSWER_YES;
  const int32_t answer = host.answers.front();
  host.answers.pop_front();
  return answer;
}

int32_t ChooseOpenFile(void*, const char* title, const char* filters, const char* startPath, char* buffer,
                       int32_t bufferSize) {
  host.fileQuestions.push_back({title, filters, startPath});
  if (!host.fileChoice) return 0;
  return CopyOut(*host.fileChoice, buffer, bufferSize);
}

int32_t ProgramFolder(char* buffer, int32_t bufferSize) { return CopyOut(host.programFolder, buffer, bufferSize); }
int32_t UserDataFolder(char* buffer, int32_t bufferSize) { return CopyOut(host.userDataFolder, buffer, bufferSize); }

int32_t OpenTextEditor(const char* path) {
  host.editedFiles.emplace_back(path);
  // A null entry keeps this list in step with editedFiles, so the same index gives an editor
  // start's path and owner.
  host.editorOwners.push_back(nullptr);
  return 1;
}

int32_t OpenTextEditorOrSayWhatIsMissing(void* owner, const char* path) {
  host.editedFiles.emplace_back(path);
  host.editorOwners.push_back(owner);
  return 1;
}

// The initialisers go by position, so their order must match the members of RVHostServices.
const RVHostServices kServices = {static_cast<int32_t>(sizeof(RVHostServices)),
                                  ShowHelpTopic,
                                  ShowMessage,
                                  ChooseOpenFile,
                                  ProgramFolder,
                                  UserDataFolder,
                                  OpenTextEditor,
                                  OpenTextEditorOrSayWhatIsMissing};

}  // namespace

FakeHost& TheFakeHost() { return host; }

void ResetFakeHost() { host = FakeHost(); }

const RVHostServices* FakeHostServices() { return &kServices; }

void ExpectHelpShown(int32_t topic, const void* owner, std::size_t times) {
  // A wrong count ends only this function; the calling test goes on.
  ASSERT_EQ(host.helps.size(), times);
  for (const FakeHost::Help& help : host.helps) {
    EXPECT_EQ(help.topic, topic);
    EXPECT_EQ(help.owner, owner);
  }
}
