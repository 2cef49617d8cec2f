// SPDX-License-Identifier: Apache-2.0
// Options, Precise sun position: the choice of the sun's model in the main window. Choosing
// redraws nothing, the next calculation follows it, and it survives a restart.
#include <sys/stat.h>

#include <QMenuBar>
#include <QTest>
#include <filesystem>

#include "MainWindowFixture.h"
#include "PlainSiteRecord.h"
#include "app/SunModelSetting.h"
#include "diagrams/ChartWindow.h"
#include "diagrams/SunHoursWindow.h"
#include "platform/ui/HelpContext.h"
#include "solar/PreciseSiteCalculation.h"
#include "solar/SunPosition.h"

namespace kavintor::app::testing {
namespace {

class SunModelOptionTest : public MainWindowTest {
 protected:
  QAction& preciseItem() {
    auto* item = form().findChild<QAction*>(QStringLiteral("Precisesunposition1"));
    EXPECT_NE(item, nullptr);
    return *item;
  }

  // The program closed and started again.
  void restart() {
    windows.reset();
    windows = std::make_unique<ProgramWindows>();
  }

  // Greenwich worked out apart from the program by the given model: elevation, azimuth.
  std::pair<double, double> expected(solar::SunModel model) {
    const solar::Site site = plainSite(kGreenwich);
    if (model == solar::SunModel::Precise) {
      const auto worked = solar::calculatePreciseSunPosition(site.place, site.clock, {}, {});
      return {worked.elevationAngle, worked.azimuthAngle};
    }
    const auto worked = solar::calculateSunPosition(site.place, site.clock, {});
    return {worked.elevationAngle, worked.azimuthAngle};
  }

  std::pair<double, double> calculated() {
    form().calculateButton->click();
    return {form().siteTable().elevationAngle.asFloat(), form().siteTable().azimuthAngle.asFloat()};
  }
};

TEST_F(SunModelOptionTest, TheOptionsMenuComesBeforeHelpWithAnUncheckedItem) {
  QStringList bar;
  for (const QAction* a : form().menuBar()->actions()) bar << a->text();
  EXPECT_EQ(bar, QStringList({"&File", "&Site", "&Options", "&Help"}));
  EXPECT_EQ(preciseItem().text(), "&Precise sun position");
  EXPECT_TRUE(preciseItem().isCheckable());
  EXPECT_FALSE(preciseItem().isChecked());
  EXPECT_EQ(savedSunModel(), solar::SunModel::Classic);
  // F1 on it opens the topic on the two models.
  EXPECT_EQ(platform::resolveHelpContext(&preciseItem()), 121);
}

TEST_F(SunModelOptionTest,
       TheNextCalculationFollowsTheChoiceWhichRedrawsNothingAndOutlivesARestart) {
  const std::string file = siteTable("sites.db", {kGreenwich});
  chooseOpen(file);
  ASSERT_EQ(form().siteTable().dataSet.recordCount(), 1);
  const auto classic = calculated();
  EXPECT_EQ(classic, expected(solar::SunModel::Classic));
  form().siteTable().dataSet.cancel();

  // Choosing the item changes nothing shown: the record and the hidden chart stay as they are.
  preciseItem().trigger();
  EXPECT_TRUE(preciseItem().isChecked());
  EXPECT_EQ(form().siteTable().dataSet.state(), platform::DataSetState::Browse);
  EXPECT_TRUE(form().siteTable().elevationAngle.isNull());
  EXPECT_FALSE(windows->chartWindow().isVisible());

  const auto precise = calculated();
  EXPECT_EQ(precise, expected(solar::SunModel::Precise));
  EXPECT_NE(precise, classic);
  form().siteTable().dataSet.cancel();

  restart();
  EXPECT_TRUE(preciseItem().isChecked());
  EXPECT_EQ(savedSunModel(), solar::SunModel::Precise);
  chooseOpen(file);
  EXPECT_EQ(calculated(), precise);
  form().siteTable().dataSet.cancel();

  preciseItem().trigger();
  restart();
  EXPECT_FALSE(preciseItem().isChecked());
  chooseOpen(file);
  EXPECT_EQ(calculated(), classic);
}

// An open Sun Hours window shows the model chosen, at once, not at the next change of record.
TEST_F(SunModelOptionTest, AnOpenSunHoursWindowFollowsTheChoice) {
  chooseOpen(siteTable("sites.db", {kGreenwich}));
  QAction* sunHours = nullptr;
  for (QAction* item : form().siteMenu->actions())
    if (item->text() == "Sun &Hours") sunHours = item;
  ASSERT_NE(sunHours, nullptr);
  sunHours->trigger();
  auto* window = form().findChild<diagrams::SunHoursWindow*>();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->dayLabel->text().contains("(classic model)"); }))
      << window->dayLabel->text().toStdString();
  preciseItem().trigger();
  EXPECT_TRUE(QTest::qWaitFor([&] { return window->dayLabel->text().contains("(precise model)"); }))
      << window->dayLabel->text().toStdString();
}

// A FIFO where the settings file belongs would hold the program at its start: it is left
// alone, the classic model serves, and the user is told once, however often it is asked.
TEST_F(SunModelOptionTest, ASettingsFileThatIsNotAFileIsLeftAloneAndToldOnce) {
  const auto fifo = folder / "settings" / "Kavintor" / "Kavintor.conf";
  std::filesystem::create_directories(fifo.parent_path());
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  restart();
  EXPECT_FALSE(preciseItem().isChecked());
  preciseItem().trigger();
  restart();
  EXPECT_FALSE(preciseItem().isChecked());
  EXPECT_EQ(savedSunModel(), solar::SunModel::Classic);
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_EQ(shownTexts(), std::vector<std::string>{
                              "The settings file " + fifo.string() +
                              " is not a regular file: Kavintor neither reads its settings from it "
                              "nor saves them there, and starts with the usual ones."});
}

}  // namespace
}  // namespace kavintor::app::testing
