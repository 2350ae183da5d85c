// What assistive tools find in a PartPanel: the group a titled frame is, with the
// slots as elements among its widgets, each described as a plain view in that
// frame was (a client area named after the frame, no actions, labelled by it).
#include "ui/part_panel_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>
#include <QPointer>
#include <vector>

#include "ui/part_panel.h"

namespace dolvane {

namespace {

QString withoutAmpersands(QString text) { return text.remove(QLatin1Char('&')); }

QString mnemonicOf(const QString& title) { return QKeySequence::mnemonic(title).toString(QKeySequence::NativeText); }

// One slot: what QAccessibleWidget told of the view that showed it.
class SlotAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  SlotAccessible(PartPanel* panel, int slot) : panel_(panel), slot_(slot) {}

  bool isValid() const override { return panel_ && slot_ < panel_->slotCount(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return parent() ? parent()->window() : nullptr; }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> out;
    if ((match & QAccessible::Label) && isValid() && !panel_->title().isEmpty())
      out.append({QAccessible::queryAccessibleInterface(panel_), QAccessible::Label});
    return out;
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(panel_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    if (t == QAccessible::Name) return withoutAmpersands(panel_->title());
    if (t == QAccessible::Accelerator) return mnemonicOf(panel_->title());
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid() || !panel_->isVisible()) return {};
    const QRect box = panel_->slotBox(slot_);
    return {panel_->mapToGlobal(box.topLeft()), box.size()};
  }
  QAccessible::Role role() const override { return QAccessible::Client; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) return s;
    s.invisible = !panel_->isVisible();
    s.disabled = !panel_->isEnabled();
    return s;
  }
  QColor foregroundColor() const override {
    return isValid() ? panel_->palette().color(QPalette::WindowText) : QColor();
  }
  QColor backgroundColor() const override { return isValid() ? panel_->palette().color(QPalette::Window) : QColor(); }
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  // A view that takes no focus has no actions.
  QStringList actionNames() const override { return {}; }
  void doAction(const QString&) override {}
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  const PartPanel* panel() const { return panel_; }
  int slot() const { return slot_; }

 private:
  QPointer<PartPanel> panel_;
  int slot_;
};

// The panel: a titled group, as Qt tells of a frame, whose elements are its widgets
// with each slot where its view stood among them.
class PartPanelAccessible : public QAccessibleWidget {
 public:
  explicit PartPanelAccessible(PartPanel* panel) : QAccessibleWidget(panel, QAccessible::Grouping) {}
  ~PartPanelAccessible() override {
    for (QAccessible::Id id : slotIds_)
      if (id) QAccessible::deleteAccessibleInterface(id);
  }

  QString text(QAccessible::Text t) const override {
    const QString own = QAccessibleWidget::text(t);
    if (!own.isEmpty()) return own;
    if (t == QAccessible::Name) return withoutAmpersands(panel()->title());
    if (t == QAccessible::Description) return panel()->toolTip();
    if (t == QAccessible::Accelerator) return mnemonicOf(panel()->title());
    return own;
  }

  // Every element the panel titles is labelled by it.
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
    auto out = QAccessibleWidget::relations(match);
    if ((match & QAccessible::Labelled) && !panel()->title().isEmpty())
      for (int i = 0; i < childCount(); ++i) out.append({child(i), QAccessible::Labelled});
    return out;
  }

  int childCount() const override { return QAccessibleWidget::childCount() + panel()->slotCount(); }

  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    int slotsBefore = 0;
    for (int s = 0; s < panel()->slotCount(); ++s) {
      const int at = s + panel()->widgetsBefore(s);
      if (at == index) return slotInterface(s);
      if (at < index) ++slotsBefore;
    }
    return QAccessibleWidget::child(index - slotsBefore);
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (const auto* slot = dynamic_cast<const SlotAccessible*>(child))
      return slot->panel() == panel() ? slot->slot() + panel()->widgetsBefore(slot->slot()) : -1;
    const int widget = QAccessibleWidget::indexOfChild(child);
    if (widget < 0) return -1;
    int slotsBefore = 0;
    while (slotsBefore < panel()->slotCount() && panel()->widgetsBefore(slotsBefore) <= widget) ++slotsBefore;
    return widget + slotsBefore;
  }

  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i) {
      QAccessibleInterface* c = child(i);
      if (c && c->isValid() && c->rect().contains(x, y)) return c;
    }
    return nullptr;
  }

 private:
  PartPanel* panel() const { return static_cast<PartPanel*>(widget()); }

  // Made when first asked for, and known to the cache by an id, as Qt keeps its own
  // elements without objects (a tab of a tab bar).
  QAccessibleInterface* slotInterface(int s) const {
    slotIds_.resize(static_cast<std::size_t>(panel()->slotCount()), 0);
    QAccessible::Id& id = slotIds_[static_cast<std::size_t>(s)];
    if (!id) id = QAccessible::registerAccessibleInterface(new SlotAccessible(panel(), s));
    return QAccessible::accessibleInterface(id);
  }

  mutable std::vector<QAccessible::Id> slotIds_;
};

QAccessibleInterface* partPanelFactory(const QString& className, QObject* object) {
  if (className == QLatin1String(PartPanel::staticMetaObject.className()))
    if (auto* panel = qobject_cast<PartPanel*>(object)) return new PartPanelAccessible(panel);
  return nullptr;
}

}  // namespace

void installPartPanelAccessibility() {
  static const bool installed = (QAccessible::installFactory(&partPanelFactory), true);
  (void)installed;
}

}  // namespace dolvane
