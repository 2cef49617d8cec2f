// SPDX-License-Identifier: Apache-2.0
// The HTML pages of the help viewer: a topic as the file holds it, and the pages that report a
// problem in the viewer's own window instead of a box that would stop the program.
#pragma once

#include <QString>

#include "platform/ui/HelpFile.h"

namespace kavintor::platform {

// A topic with its title as the heading (the title also names the page in the history).
QString topicPage(const HelpTopic& topic);

// The message for a context number the file has no topic for.
QString missingTopicMessage(int context, const QString& filePath);

// A page that reports `message`; with a file, it lists the file's topics as links so the reader
// can go on from there.
QString problemPage(const QString& message, const HelpFile* file);

}  // namespace kavintor::platform
