// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>
#include <stdexcept>

#include "RecordingMessages.h"
#include "platform/errors/UserError.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/FormScaling.h"

namespace kavintor::platform {
namespace {

// Follows an error from a command to the box the user sees. errorBoxText completes the text, and
// runCommand catches what a command throws, shows at most one box and returns false, or returns
// true when the command ends normally. A RecordingMessages object created before the command keeps
// the boxes for the checks. The last test is separate and compares a form's geometry before and
// after scaling by its font.
TEST(ErrorBoxTest, AppendsAFullStopOnlyAfterCharactersThatSortAfterIt) {
  const struct {
    const char* message;
    const char* shown;
  } cases[] = {
      {"File not found", "File not found."},
      {"Field 'N or S' must have a value", "Field 'N or S' must have a value."},
      {"must enter N or S", "must enter N or S."},
      {"I/O error 32", "I/O error 32."},  // digits sort after "."
      {"Done.", "Done."},
      {"Why?", "Why?."},                           // "?" sorts after "." too
      {"range is 0 to 90)", "range is 0 to 90)"},  // ")" sorts before "."
      {"dash-", "dash-"},
      {"", ""},
  };
  // The last character is compared with ".", which is 46 in ASCII: "2" (50) and "?" (63) are
  // greater and get a full stop, while "-" (45), ")" (41) and "." itself do not. An empty message
  // has no last character and stays empty.
  for (const auto& c : cases) EXPECT_EQ(errorBoxText(c.message), c.shown) << c.message;
}

TEST(ErrorBoxTest, AFailedCommandShowsItsMessageAndTheProgramGoesOn) {
  testing_support::RecordingMessages messages;
  setApplicationTitle("Kavintor");
  EXPECT_FALSE(runCommand([] { throw UserError("Floating point division by zero"); }));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].caption, "Kavintor");
  EXPECT_EQ(messages.shown[0].text, "Floating point division by zero.");
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::Error);

  bool ran = false;
  EXPECT_TRUE(runCommand([&] { ran = true; }));
  EXPECT_TRUE(ran);
  // Still the one box from the failed command: success adds none.
  EXPECT_EQ(messages.shown.size(), 1u);
}

// A fault of the program is no user's message: the box says so and names the kind, so that it
// gets reported rather than read as advice.
TEST(ErrorBoxTest, AFaultShowsAsAnInternalErrorWithItsKind) {
  testing_support::RecordingMessages messages;
  setApplicationTitle("Kavintor");
  EXPECT_FALSE(runCommand([] { throw std::logic_error("vector index out of range"); }));
  // An int carries no text and no exception type to name, so the box falls back to a fixed
  // sentence.
  EXPECT_FALSE(runCommand([] { throw 42; }));
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[0].caption, "Kavintor");
  EXPECT_EQ(messages.shown[0].text, "Internal error: vector index out of range (std::logic_error)");
  EXPECT_EQ(messages.shown[1].text, "Internal error: an exception of unknown kind.");
}

TEST(ErrorBoxTest, ASilentAbortShowsNothing) {
  testing_support::RecordingMessages messages;
  EXPECT_FALSE(runCommand([] { throw SilentAbort(); }));
  EXPECT_TRUE(messages.shown.empty());
}

TEST(FormScalingTest, ScalesTheWindowAndEveryControlByTheTextHeightRatio) {
  QWidget form;
  QFont font = form.font();
  font.setPixelSize(26);  // twice the design's 13-pixel characters
  form.setFont(font);
  form.resize(544, 395);
  auto* inner = new QWidget(&form);
  inner->setGeometry(8, 48, 529, 153);
  auto* label = new QLabel("x", inner);
  label->setGeometry(10, 20, 30, 16);
  // The factor is taken before scaling, as the expected sizes are built from it. It must be well
  // above 1, or a form left unscaled would pass.
  const double factor = formScaleFactor(form);
  ASSERT_GT(factor, 1.5);
  scaleForm(form);
  EXPECT_EQ(form.width(), static_cast<int>(std::nearbyint(544 * factor)));
  // A control's position is relative to its parent, so the factor applies once at each level and
  // does not build up. With a factor of 2, the left edge 8 becomes 16.
  EXPECT_EQ(inner->geometry(), QRect(std::nearbyint(8 * factor), std::nearbyint(48 * factor),
                                     std::nearbyint(529 * factor), std::nearbyint(153 * factor)));
  EXPECT_EQ(label->geometry().topLeft(),
            QPoint(std::nearbyint(10 * factor), std::nearbyint(20 * factor)));
}

}  // namespace
}  // namespace kavintor::platform
