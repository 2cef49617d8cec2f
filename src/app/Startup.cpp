// SPDX-License-Identifier: Apache-2.0
#include "app/Startup.h"

#include <QApplication>

#include "app/HelpFileSetting.h"
#include "app/HelpMenus.h"
#include "app/PrintCommands.h"
#include "app/WindowRefs.h"
#include "diagrams/ChartState.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/LockWaitDialog.h"
#include "platform/ui/QtDialogs.h"

namespace kavintor::app {

void initialiseApplication(bool installPlatformServices) {
  diagrams::resetChartState();  // the chart's background colour, before anything else
  QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
  platform::setApplicationTitle(kApplicationTitle);
  initialiseApplicationHelp();
  installMenuHelpKey();
  if (installPlatformServices) {
    static platform::QtMessages qtMessages;
    static platform::QtDialogs qtDialogs;
    static platform::LockWaitDialog lockWait;
    platform::installMessages(&qtMessages);
    platform::installDialogs(&qtDialogs);
    paradox::installLockWaiter(&lockWait);
  }
}

ProgramWindows::ProgramWindows() {
  form1_ = std::make_unique<TForm1>();
  Form1 = form1_.get();
  form2_ = std::make_unique<diagrams::TForm2>();
  Form2 = form2_.get();
  form3_ = std::make_unique<TForm3>(&form1_->Varkelin);
  Form3 = form3_.get();
  form4_ = std::make_unique<diagrams::TForm4>();
  Form4 = form4_.get();
  bindOtherWindows();
}

ProgramWindows::~ProgramWindows() {
  form1_->Varkelin.unsubscribe(recordTextsSubscription_);
  Form4 = nullptr;
  Form3 = nullptr;
  Form2 = nullptr;
  Form1 = nullptr;
  form4_.reset();
  form3_.reset();
  form2_.reset();
  form1_.reset();
}

// The chart and plan windows show the record's texts through the main window's data source and
// redraw through the main window's commands.
void ProgramWindows::bindOtherWindows() {
  platform::DataSet& table = form1_->Varkelin;
  const auto columnText = [&table](std::string_view column) {
    const platform::Field* field = table.active() ? table.findField(column) : nullptr;
    return field ? QString::fromStdString(field->displayText()) : QString();
  };
  form2_->bindRecordTexts(columnText);
  form4_->bindRecordTexts(columnText);
  recordTextsSubscription_ = table.subscribe([this](platform::DataEvent, const platform::Field*) {
    form2_->refreshRecordTexts();
    form4_->refreshRecordTexts();
  });
  TForm1* main = form1_.get();
  form2_->setRedraw([main] { main->Button4Click(); });
  form4_->setRedraw([main] { main->Button2Click(); });
  form2_->setPrint([this] { printChartWithDataSheet(*form2_, *form3_, *form1_); });
}

void openTableArgument(TForm1& form, const QStringList& arguments) {
  if (arguments.size() < 2) return;
  const std::string path = arguments.at(1).toStdString();
  platform::runCommand([&] { form.openTable(path); });
}

}  // namespace kavintor::app
