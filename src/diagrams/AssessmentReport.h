// SPDX-License-Identifier: Apache-2.0
// The assessment's printable report: the site, the scene's plan with the points marked, and for
// each rule every parameter, its source and a table of the points and rooms with their hours and
// pass or fail in each scene; the sun's model and the date of calculation. PDF pages, drawn
// without a window.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

#include "assess/Assessment.h"
#include "shading/Scene.h"
#include "solar/Site.h"

namespace kavintor::diagrams {

// One rule's part of the report, already in words.
struct AssessmentRuleTable {
  QString name;
  QStringList parameters;  // its numbers, its source, the note to confirm its wording
  QStringList header;      // Place, then per scene asked hours and result, then the ratio
  std::vector<QStringList> rows;
  QString building;  // the building's shares, for a rule with a room share
};

struct AssessmentReport {
  QString title;     // "Solar access: <address>"
  QStringList site;  // place, clock, model, date of calculation
  QImage plan;       // the scene in the record's frame, the points marked
  std::vector<AssessmentRuleTable> rules;
};

AssessmentReport assessmentReport(const solar::Site& record, const shading::Scene& scene,
                                  const assess::Assessment& assessment, const QDate& calculated);

// The scene seen from above in the record's frame (out from the wall up the picture), existing
// obstructions filled, proposed ones outlined in red, removed ones dashed, crowns green, the
// points as blue dots with their names, and a north arrow.
QImage drawScenePlan(const solar::Site& record, const shading::Scene& scene, int width, int height);

// The report as the bytes of a PDF file of as many A4 pages as it needs; throws
// DrawingFileError if it cannot be made.
QByteArray assessmentReportPdf(const AssessmentReport& report);

}  // namespace kavintor::diagrams
