// What assistive tools and the keyboard find on the main window: the accessibility
// tree (role, texts, states, interfaces, actions, place and labels of every element,
// and what a pointer at its centre finds) and the Tab order, written out and compared
// with a golden listing, so a change to how the window is built cannot change either
// without showing in review.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QMetaEnum>
#include <QWidget>
#include <sstream>
#include <string>

#include "support/golden.h"
#include "ui/shown_main_window.h"

namespace dolvane {
namespace {

std::string quoted(const QString& s) {
  QString escaped = s;
  escaped.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
  return '"' + escaped.toStdString() + '"';
}

std::string statesOf(const QAccessible::State& s) {
  std::string out;
  const auto add = [&out](bool on, const char* name) {
    if (on) out += std::string(" ") + name;
  };
  add(s.disabled, "disabled");
  add(s.focusable, "focusable");
  add(s.checkable, "checkable");
  add(s.checked, "checked");
  add(s.readOnly, "read-only");
  add(s.invisible, "invisible");
  add(s.offscreen, "offscreen");
  add(s.editable, "editable");
  add(s.hasPopup, "has-popup");
  add(s.multiLine, "multi-line");
  add(s.selectable, "selectable");
  add(s.defaultButton, "default");
  add(s.expandable, "expandable");
  add(s.collapsed, "collapsed");
  add(s.expanded, "expanded");
  add(s.sizeable, "sizeable");
  add(s.movable, "movable");
  return out;
}

std::string actionsOf(QAccessibleInterface* a) {
  std::string out;
  if (QAccessibleActionInterface* actions = a->actionInterface())
    for (const QString& name : actions->actionNames()) out += " " + name.toStdString();
  return out;
}

// Who labels the element, by name (a titled frame labels what it holds), and how many
// elements it labels.
std::string labelsOf(QAccessibleInterface* a) {
  std::string out;
  for (const auto& [other, relation] : a->relations(QAccessible::Label))
    out += " " + quoted(other->text(QAccessible::Name));
  return out + " labels " + std::to_string(a->relations(QAccessible::Labelled).size());
}

// The interfaces beyond the basic one that a tool can ask the element for.
std::string interfacesOf(QAccessibleInterface* a) {
  std::string out;
  const auto add = [&out, a](QAccessible::InterfaceType t, const char* name) {
    if (a->interface_cast(t)) out += std::string(" ") + name;
  };
  add(QAccessible::TextInterface, "text");
  add(QAccessible::EditableTextInterface, "editable-text");
  add(QAccessible::ValueInterface, "value");
  add(QAccessible::ActionInterface, "action");
  add(QAccessible::ImageInterface, "image");
  add(QAccessible::TableInterface, "table");
  add(QAccessible::TableCellInterface, "table-cell");
  return out;
}

// Which child of `parent` a screen reader following the pointer finds at the centre of `a`.
std::string foundAtCentre(QAccessibleInterface* parent, QAccessibleInterface* a) {
  if (!parent) return "-";
  const QPoint centre = a->rect().center();
  QAccessibleInterface* found = parent->childAt(centre.x(), centre.y());
  return found ? std::to_string(parent->indexOfChild(found)) : "none";
}

void describe(QAccessibleInterface* a, const QPoint& origin, int depth, std::ostringstream& out) {
  const QMetaEnum roles = QMetaEnum::fromType<QAccessible::Role>();
  // What is not on screen has no place that matters (a closed menu's is where it last was).
  const QRect r = a->state().invisible ? QRect() : a->rect().translated(-origin);
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << roles.valueToKey(a->role())
      << " name=" << quoted(a->text(QAccessible::Name)) << " description=" << quoted(a->text(QAccessible::Description))
      << " value=" << quoted(a->text(QAccessible::Value)) << " help=" << quoted(a->text(QAccessible::Help))
      << " accelerator=" << quoted(a->text(QAccessible::Accelerator)) << " at " << r.x() << ',' << r.y() << ' '
      << r.width() << 'x' << r.height() << " states:" << statesOf(a->state()) << " interfaces:" << interfacesOf(a)
      << " actions:" << actionsOf(a) << " labelled by:" << labelsOf(a)
      << " centre finds: " << foundAtCentre(depth ? a->parent() : nullptr, a) << '\n';
  for (int i = 0; i < a->childCount(); ++i) {
    QAccessibleInterface* child = a->child(i);
    ASSERT_TRUE(child) << "child " << i << " of " << quoted(a->text(QAccessible::Name));
    EXPECT_EQ(a->indexOfChild(child), i) << "child " << i << " of " << quoted(a->text(QAccessible::Name));
    EXPECT_EQ(child->parent(), a) << "child " << i << " of " << quoted(a->text(QAccessible::Name));
    describe(child, origin, depth + 1, out);
  }
}

// The widgets Tab visits, in order, from the first one after the window.
void tabOrder(QWidget& window, std::ostringstream& out) {
  for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&window) && w->isEnabled())
      out << w->metaObject()->className() << ' ' << w->objectName().toStdString() << " in "
          << w->parentWidget()->objectName().toStdString() << '\n';
}

struct AccessibilityTest : testing::Test, test::ShownMainWindow {};

TEST_F(AccessibilityTest, TreeAndTabOrderMatchTheGoldenListing) {
  QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
  ASSERT_TRUE(root);
  std::ostringstream out;
  out << "# The accessibility tree of the main window\n";
  describe(root, root->rect().topLeft(), 0, out);
  out << "# Tab order\n";
  tabOrder(window, out);
  const std::string got = out.str();

  const std::string golden = "main_window_accessibility.txt";
  if (test::updatingGolden()) {
    ASSERT_TRUE(test::writeGolden(golden, got));
  }
  const auto expected = test::readGolden(golden);
  ASSERT_TRUE(expected) << "cannot read " << test::goldenPath(golden);
  EXPECT_TRUE(got == *expected) << "the tree or the Tab order differs from " << test::goldenPath(golden)
                                << "; run with DOLVANE_UPDATE_GOLDEN=1 and read the diff";
}

}  // namespace
}  // namespace dolvane
