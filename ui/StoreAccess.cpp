#include "StoreAccess.h"

#include <QDir>
#include <QMessageBox>
#include <QWidget>

#include <optional>

namespace quorbel {

bool StoreAccess::use(QWidget* parent, const std::function<void(KeyStore&)>& routine) {
    return run(parent, routine, false);
}

bool StoreAccess::record(QWidget* parent, const std::function<void(KeyStore&)>& routine) {
    return run(parent, routine, true);
}

bool StoreAccess::run(QWidget* parent, const std::function<void(KeyStore&)>& routine, bool scoring) {
    std::optional<KeyStore> store;
    try {
        store.emplace(KeyStore::defaultPath(), access);
    } catch (const StoreError& e) {
        if (!e.unwritable()) throw;
        tell(parent, e, scoring);
        return false;
    }
    // Told when the store is found read-only, before the routine: it may
    // write nothing (the first-run set-up on a set-up store) and yet nothing
    // the player does will be kept.
    if (store->readOnly()) tell(parent, store->whyReadOnly(), false);
    try {
        routine(*store);
        return true;
    } catch (const StoreError& e) {
        if (!e.unwritable()) throw;
        tell(parent, e, scoring);
        return false;
    }
}

void StoreAccess::tell(QWidget* parent, const StoreError& error, bool scoring) {
    if (!scoring && told_) return;
    told_ = true;
    const QString lead = scoring ? tr("Your score could not be saved.") : tr("Your name and scores will not be saved.");
    QMessageBox::warning(parent, QStringLiteral("Quorbel"), lead + QStringLiteral("\n\n") + reason(error));
}

QString StoreAccess::reason(const StoreError& error) {
    using Problem = StoreError::Problem;
    const QString place = QDir::toNativeSeparators(QString::fromStdString(error.place.string()));
    const QString cause = QString::fromStdString(error.cause);
    switch (error.problem) {
    case Problem::FolderNotCreated: return tr("The folder “%1” cannot be created: %2.").arg(place, cause);
    case Problem::FileNotCreated: return tr("The file “%1” cannot be created: %2.").arg(place, cause);
    case Problem::FileNotOpened: return tr("The file “%1” cannot be opened: %2.").arg(place, cause);
    case Problem::FileReadOnly: return tr("The file “%1” is read-only.").arg(place);
    case Problem::FolderReadOnly: return tr("The folder “%1” is read-only.").arg(place);
    case Problem::NotWritable:
    case Problem::Refused:
    case Problem::NotAStore: break;
    }
    return tr("The file “%1” cannot be written.").arg(place);
}

} // namespace quorbel
