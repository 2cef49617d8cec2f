// SPDX-License-Identifier: Apache-2.0
#include "platform/ui/HelpPages.h"

namespace kavintor::platform {
namespace {

// Builds the HTML shown by the help viewer, with every page passing through one frame. Titles and
// messages are escaped, while a topic's own HTML and the generated topic list go in as markup.
QString page(const QString& title, const QString& body) {
  // Both places are filled in one pass, so a "%1" or "%2" inside the title or body stays plain
  // text.
  return QString("<html><head><title>%1</title></head><body><h2>%1</h2>\n%2</body></html>")
      .arg(title.toHtmlEscaped(), body);
}

QString topicList(const HelpFile& file) {
  QString list = "<p>Topics in this help file:</p><ul>\n";
  for (const HelpTopic* topic : file.topics()) {
    list += QString("<li><a href=\"%1\">%2</a></li>\n")
                .arg(topicUrl(topic->context), topic->title.toHtmlEscaped());
  }
  return list + "</ul>\n";
}

}  // namespace

QString topicPage(const HelpTopic& topic) { return page(topic.title, topic.html); }

QString missingTopicMessage(int context, const QString& filePath) {
  return QString("The help file %1 has no topic for context number %2.").arg(filePath).arg(context);
}

QString problemPage(const QString& message, const HelpFile* file) {
  QString body = QString("<p>%1</p>\n").arg(message.toHtmlEscaped());
  if (file) body += topicList(*file);
  return page("Help", body);
}

}  // namespace kavintor::platform
