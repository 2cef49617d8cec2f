// SPDX-License-Identifier: Apache-2.0
// The help file format: what a good file yields, and each way a file can be broken reported
// with the line at fault.
#include <gtest/gtest.h>

#include <QString>

#include "platform/ui/HelpFile.h"

namespace kavintor::platform {
namespace {

// Gives help text to the parser and checks both outcomes: header, titles and bodies from a good
// file, and the exact message from a broken one. A file is a helpfile header followed by topics,
// each closed before the next opens, with comments allowed before the header and between topics.
// The broken inputs form a table that one parameterized test runs through. The remaining tests
// cover a file that cannot be read and the topic links that join the pages.
const char* const kGoodFile = R"(<!-- a comment
   over two lines -->

<helpfile title="Test &amp; Help" contents="7">
<topic context="7" title="Start">
<p>Go to <a href="topic:12">twelve</a>.</p>
</topic>
<!-- between topics -->
<topic context="12" title="Twelve &quot;12&quot;">
<p>Line one</p>
<p>Line two</p>
</topic>
)";

TEST(HelpFile, ParsesHeaderTopicsAndBodies) {
  const HelpFile file = HelpFile::parse(kGoodFile, "good.hlp");
  EXPECT_EQ(file.title(), "Test & Help");
  EXPECT_EQ(file.contentsContext(), 7);
  ASSERT_NE(file.topic(12), nullptr);
  // Entities in attributes are decoded, so the title holds real quotation marks. The body is kept
  // as markup, each line with its line feed and without the topic tags.
  EXPECT_EQ(file.topic(12)->title, "Twelve \"12\"");
  EXPECT_EQ(file.topic(12)->html, "<p>Line one</p>\n<p>Line two</p>\n");
  // An unused number gives null, so a caller has to check before following the pointer.
  EXPECT_EQ(file.topic(8), nullptr);
  const auto topics = file.topics();
  ASSERT_EQ(topics.size(), 2u);
  EXPECT_EQ(topics[0]->context, 7);
  EXPECT_EQ(topics[1]->context, 12);
}

TEST(HelpFile, AcceptsWindowsLineEnds) {
  QString text = kGoodFile;
  text.replace("\n", "\r\n");
  const HelpFile file = HelpFile::parse(text, "crlf.hlp");
  ASSERT_NE(file.topic(7), nullptr);
  // Bodies must come out with plain line feeds whichever line ends the file uses.
  EXPECT_FALSE(file.topic(7)->html.contains('\r'));
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores
// and must be unique. The message is compared whole, so a change of wording in the parser has to
// be made here too.
struct BrokenFile {
  const char* name;
  const char* text;
  const char* message;
};

class HelpFileBroken : public testing::TestWithParam<BrokenFile> {};

TEST_P(HelpFileBroken, IsReportedWithItsFault) {
  try {
    HelpFile::parse(GetParam().text, "broken.hlp");
    // Reached only when parse accepts the broken text. An exception of another type is not caught
    // here and fails the test as well.
    FAIL() << "no error";
  } catch (const HelpFileError& error) {
    EXPECT_EQ(error.message(), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, HelpFileBroken,
    testing::Values(
        BrokenFile{"NoHeader", "<topic context=\"1\" title=\"A\">\n</topic>\n",
                   "broken.hlp is not a help file: it must begin with "
                   "<helpfile title=\"...\" contents=\"N\">"},
        BrokenFile{"Empty", "\n\n", "broken.hlp is not a help file: it holds no <helpfile> header"},
        BrokenFile{"ContextUsedTwice",
                   "<helpfile title=\"T\" contents=\"1\">\n<topic context=\"1\" title=\"A\">\n"
                   "</topic>\n<topic context=\"1\" title=\"B\">\n</topic>\n",
                   "The help file broken.hlp is damaged: line 4: context number 1 is used twice"},
        BrokenFile{
            "TopicNotClosedAtEnd",
            "<helpfile title=\"T\" contents=\"1\">\n<topic context=\"1\" title=\"A\">\n<p>x\n",
            "The help file broken.hlp is damaged: at its end: topic 1 is not closed with "
            "</topic>"},
        BrokenFile{"TopicInsideTopic",
                   "<helpfile title=\"T\" contents=\"1\">\n<topic context=\"1\" title=\"A\">\n"
                   "<topic context=\"2\" title=\"B\">\n</topic>\n",
                   "The help file broken.hlp is damaged: line 3: topic 1 is not closed with "
                   "</topic>"},
        BrokenFile{"MistypedTag",
                   "<helpfile title=\"T\" contents=\"1\">\n<topic context=\"1\" title=\"A\">\n"
                   "</topic>\n<topc context=\"2\" title=\"B\">\n",
                   "The help file broken.hlp is damaged: line 4: expected <topic context=\"N\" "
                   "title=\"...\">, found \"<topc context=\"2\" title=\"B\">\""},
        BrokenFile{"ZeroContext",
                   "<helpfile title=\"T\" contents=\"1\">\n<topic context=\"0\" title=\"A\">\n",
                   "The help file broken.hlp is damaged: line 2: a context number must be greater "
                   "than 0"},
        BrokenFile{"ContentsTopicMissing",
                   "<helpfile title=\"T\" contents=\"5\">\n<topic context=\"1\" title=\"A\">\n"
                   "</topic>\n",
                   "The help file broken.hlp is damaged: at its end: the contents topic 5 does "
                   "not exist"}),
    [](const testing::TestParamInfo<BrokenFile>& info) { return std::string(info.param.name); });

TEST(HelpFile, MissingFileIsAnErrorNamingIt) {
  try {
    HelpFile::load("/nonexistent/folder/Nothing.hlp");
    FAIL() << "no error";
  } catch (const HelpFileError& error) {
    // Only the start is compared, which leaves the text after it free to vary.
    EXPECT_TRUE(
        error.message().startsWith("The help file /nonexistent/folder/Nothing.hlp cannot be read"))
        << error.message().toStdString();
  }
}

TEST(TopicUrl, RoundTripsAndRejectsOtherUrls) {
  EXPECT_EQ(topicUrl(115), "topic:115");
  EXPECT_EQ(topicContextOf("topic:115"), 115);
  // A fragment after the number is ignored. A missing number, another scheme or letters behind the
  // digits give no value at all, rather than 0 or the part that could be read.
  EXPECT_EQ(topicContextOf("topic:115#corners"), 115);
  EXPECT_EQ(topicContextOf("topic:"), std::nullopt);
  EXPECT_EQ(topicContextOf("http://example.org/topic:1"), std::nullopt);
  EXPECT_EQ(topicContextOf("topic:12x"), std::nullopt);
}

}  // namespace
}  // namespace kavintor::platform
