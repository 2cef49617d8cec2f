// SPDX-License-Identifier: Apache-2.0
// A help file: numbered topics of rich text, read from the text format that help/README.md
// describes. A help request names a file and a context number; this is what turns the pair into
// a page. It knows nothing of the program whose help it holds.
//
// The format, in short (UTF-8 text):
//
//   <helpfile title="Window title" contents="100">
//   <topic context="100" title="Overview">
//   ... HTML of the topic; links to other topics are <a href="topic:112">...</a> ...
//   </topic>
//
// The header comes first (blank lines and <!-- comments --> may precede it), each topic opens
// and closes on a line of its own, and outside topics only blank lines and comments may stand.
// Context numbers are positive whole numbers, each used once.
#pragma once

#include <QString>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/errors/UserError.h"

namespace kavintor::platform {

// A help file that cannot be read or does not follow the format. The message is for the user:
// it names the file and, for a format fault, the line.
class HelpFileError : public platform::UserError {
 public:
  explicit HelpFileError(const QString& message);
  QString message() const { return QString::fromUtf8(what()); }
};

struct HelpTopic {
  int context = 0;
  QString title;  // plain text
  QString html;   // the topic's body as written in the file
};

class HelpFile {
 public:
  // Reads and checks a whole file. Throws HelpFileError when the file cannot be opened or
  // breaks the format.
  static HelpFile load(const QString& path);

  // Parses text already read; `origin` names it in messages. Throws HelpFileError.
  static HelpFile parse(const QString& text, const QString& origin);

  const QString& title() const { return title_; }
  int contentsContext() const { return contents_; }
  const HelpTopic* topic(int context) const;
  // Every topic, in ascending context number.
  std::vector<const HelpTopic*> topics() const;

 private:
  QString title_;
  int contents_ = 0;
  std::map<int, HelpTopic> topics_;

  friend class HelpFileParser;
};

// The URL scheme of links between topics ("topic:112"), and the URL of a topic.
inline constexpr char kTopicScheme[] = "topic";
QString topicUrl(int context);
// The context number a "topic:N" URL names, or nothing for any other URL.
std::optional<int> topicContextOf(const QString& url);

}  // namespace kavintor::platform
