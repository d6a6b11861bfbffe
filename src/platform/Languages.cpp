// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <memory>

namespace platform {

namespace {
// Built into the program (translations/, qt_add_translations in CMakeLists.txt).
const QString kCatalogues = QStringLiteral(":/i18n");

QPointer<QTranslator> ownCatalogue;
QPointer<QTranslator> qtCatalogue;

void zDrop(QPointer<QTranslator> &translator)
{
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}
} // namespace

QString zUseLanguage(const QStringList &languages)
{
    zDrop(ownCatalogue);
    zDrop(qtCatalogue);
    // The languages in the person's order: the first one we can speak wins, English (the source
    // texts) included, so that "en:de" stays English. Each try opens one name in the resources;
    // no folder is listed.
    auto own = std::make_unique<QTranslator>();
    QString language;
    for (QString name : languages) {
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        // Qt's stand-in for a language it does not know, or for LANG=C: no language of its own.
        if (name == QLatin1String("C"))
            continue;
        if (name == QLatin1String("en") || name.startsWith(QLatin1String("en_")))
            return {};
        if (own->load(QStringLiteral("lumvik_") + name, kCatalogues)) {
            language = own->language();
            break;
        }
    }
    if (language.isEmpty())
        return {};
    ownCatalogue = own.release();
    ownCatalogue->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(ownCatalogue);
    // Qt's catalogue of the same language (qt6-translations-l10n); without it Qt's own buttons
    // stay English.
    auto qt = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qtCatalogue = qt.release();
        QCoreApplication::installTranslator(qtCatalogue);
    }
    return language;
}

QString zCountText(const char *context, const char *source, int n, const QString &english)
{
    if (ownCatalogue && !ownCatalogue->translate(context, source, nullptr, n).isEmpty())
        return QCoreApplication::translate(context, source, nullptr, n);
    return english;
}

} // namespace platform
