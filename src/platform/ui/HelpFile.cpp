// SPDX-License-Identifier: Apache-2.0
#include "platform/ui/HelpFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace kavintor::platform {

HelpFileError::HelpFileError(const QString& message) : platform::UserError(message.toStdString()) {}

namespace {

// "&amp;" must be decoded last: "&amp;lt;" then yields the literal text "&lt;", where decoding it
// first would turn it into "<".
QString decodeAttribute(QString text) {
  return text.replace("&quot;", "\"")
      .replace("&lt;", "<")
      .replace("&gt;", ">")
      .replace("&amp;", "&");
}

// At most nine digits are accepted, so toInt cannot overflow an int. A title cannot hold a bare
// quote, which has to be written as &quot;.
const QRegularExpression& headerPattern() {
  static const QRegularExpression pattern(
      R"re(^\s*<helpfile\s+title="([^"]*)"\s+contents="(\d{1,9})"\s*>\s*$)re");
  return pattern;
}

const QRegularExpression& topicOpenPattern() {
  static const QRegularExpression pattern(
      R"re(^\s*<topic\s+context="(\d{1,9})"\s+title="([^"]*)"\s*>\s*$)re");
  return pattern;
}

// The tag must be alone on its line, spaces aside; after other text it counts as part of the body.
bool isTopicClose(const QString& line) { return line.trimmed() == "</topic>"; }

}  // namespace

// Reads the file line by line; each line is outside a topic, inside a comment outside a topic,
// or inside a topic. Strict outside topics, so that a mistyped tag is reported, not dropped.
class HelpFileParser {
 public:
  explicit HelpFileParser(const QString& origin) : origin_(origin) {}

  HelpFile run(const QString& text) {
    const QStringList lines = text.split('\n');
    // The counter is a member and starts at 1 so that fail() can name the line being read from any
    // depth.
    for (lineNumber_ = 1; lineNumber_ <= lines.size(); ++lineNumber_) {
      QString line = lines[lineNumber_ - 1];
      if (line.endsWith('\r')) line.chop(1);
      takeLine(line);
    }
    finish();
    // file_ is a member, so without the move it would be copied. The parser is spent afterwards
    // and serves one run only.
    return std::move(file_);
  }

 private:
  [[noreturn]] void fail(const QString& what) const {
    throw HelpFileError(QString("The help file %1 is damaged: line %2: %3")
                            .arg(origin_)
                            .arg(lineNumber_)
                            .arg(what));
  }

  [[noreturn]] void failAtEnd(const QString& what) const {
    throw HelpFileError(QString("The help file %1 is damaged: at its end: %2").arg(origin_, what));
  }

  void takeLine(const QString& line) {
    // Topics are tested first, so blank lines and HTML comments inside a topic are kept in its
    // body.
    if (inTopic_) return takeTopicLine(line);
    if (inComment_) {
      // Comments are skipped by whole lines, the one holding "-->" included.
      inComment_ = !line.contains("-->");
      return;
    }
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty()) return;
    if (trimmed.startsWith("<!--")) {
      inComment_ = !trimmed.contains("-->");
      return;
    }
    // Until the header is seen, any other line is refused as not being a help file. A second
    // header falls through to fail() below.
    if (!sawHeader_) return takeHeader(line);
    if (const auto match = topicOpenPattern().match(line); match.hasMatch()) {
      return openTopic(match.captured(1).toInt(), decodeAttribute(match.captured(2)));
    }
    fail(QString("expected <topic context=\"N\" title=\"...\">, found \"%1\"").arg(trimmed));
  }

  void takeHeader(const QString& line) {
    const auto match = headerPattern().match(line);
    if (!match.hasMatch()) {
      throw HelpFileError(QString("%1 is not a help file: it must begin with "
                                  "<helpfile title=\"...\" contents=\"N\">")
                              .arg(origin_));
    }
    file_.title_ = decodeAttribute(match.captured(1));
    file_.contents_ = match.captured(2).toInt();
    sawHeader_ = true;
  }

  void openTopic(int context, const QString& title) {
    // 0 is kept free because elsewhere it means "no help context".
    if (context <= 0) fail("a context number must be greater than 0");
    if (file_.topics_.count(context)) {
      fail(QString("context number %1 is used twice").arg(context));
    }
    current_ = HelpTopic{context, title, {}};
    inTopic_ = true;
  }

  void takeTopicLine(const QString& line) {
    if (isTopicClose(line)) {
      // emplace would keep an older entry with the same number, but openTopic has already refused
      // duplicates.
      file_.topics_.emplace(current_.context, std::move(current_));
      inTopic_ = false;
      return;
    }
    // Catches a forgotten close at the next topic's opening line, rather than swallowing that
    // topic into this one's body.
    if (topicOpenPattern().match(line).hasMatch()) {
      fail(QString("topic %1 is not closed with </topic>").arg(current_.context));
    }
    current_.html += line;
    // Puts back the line break that split() removed.
    current_.html += '\n';
  }

  void finish() {
    // An unclosed topic is reported before the contents check, since it is not yet in the map and
    // could be the contents topic itself.
    if (inTopic_) failAtEnd(QString("topic %1 is not closed with </topic>").arg(current_.context));
    if (!sawHeader_) {
      throw HelpFileError(
          QString("%1 is not a help file: it holds no <helpfile> header").arg(origin_));
    }
    // Can only be checked here, because the header names the contents topic before any topic has
    // been read. It also means a loaded file has at least one topic.
    if (!file_.topic(file_.contents_)) {
      failAtEnd(QString("the contents topic %1 does not exist").arg(file_.contents_));
    }
  }

  QString origin_;
  HelpFile file_;
  HelpTopic current_;
  int lineNumber_ = 0;
  bool sawHeader_ = false;
  bool inTopic_ = false;
  bool inComment_ = false;
};

HelpFile HelpFile::load(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw HelpFileError(
        QString("The help file %1 cannot be read: %2").arg(path, file.errorString()));
  }
  // Bytes that are not valid UTF-8 become replacement characters instead of failing the load.
  // Format errors name the absolute path, whereas a failed open names the path as given.
  return parse(QString::fromUtf8(file.readAll()), QFileInfo(path).absoluteFilePath());
}

HelpFile HelpFile::parse(const QString& text, const QString& origin) {
  return HelpFileParser(origin).run(text);
}

// The pointer refers into this object's map, so it must not outlive the HelpFile. Null when no
// topic has the number.
const HelpTopic* HelpFile::topic(int context) const {
  const auto found = topics_.find(context);
  return found == topics_.end() ? nullptr : &found->second;
}

std::vector<const HelpTopic*> HelpFile::topics() const {
  std::vector<const HelpTopic*> all;
  // std::map iterates in key order, which gives the ascending numbers without a sort.
  for (const auto& [context, topic] : topics_) all.push_back(&topic);
  return all;
}

QString topicUrl(int context) { return QString("%1:%2").arg(kTopicScheme).arg(context); }

std::optional<int> topicContextOf(const QString& url) {
  // A fragment is accepted and ignored: "topic:112#notes" gives 112. Ten digits or more give
  // nothing, and the anchors reject text before the scheme.
  static const QRegularExpression pattern(QString(R"(^%1:(\d{1,9})(#.*)?$)").arg(kTopicScheme));
  const auto match = pattern.match(url);
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1).toInt();
}

}  // namespace kavintor::platform
