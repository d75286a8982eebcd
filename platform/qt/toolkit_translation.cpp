/*
 * Gives Qt's own texts a Japanese translation when the environment asks for Japanese messages.
 * Each call starts afresh: it takes out the translator an earlier call installed, reads the
 * environment again and installs a new one if wanted.
 */
#include "platform/qt/detail/toolkit_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace forms_detail {

namespace {

// As the C library chooses the language of messages.
bool JapaneseLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(name);
        // The first variable that is not empty decides alone: LC_ALL=C gives false even with
        // LANG=ja_JP.UTF-8.
        if (!value.isEmpty()) {
            return value == "ja" || value.startsWith("ja_") || value.startsWith("ja.") ||
                   value.startsWith("ja@");
        }
    }
    return false;
}

}  // namespace

bool UseToolkitTranslation() {
    static std::unique_ptr<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    if (!JapaneseLocale()) {
        return false;
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), u"qtbase"_qs, u"_"_qs,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator.get())) {
        return false;
    }
    // Kept only once installed, because Qt does not take ownership of a translator; a failed one
    // is deleted on return.
    installed = std::move(translator);
    return true;
}

}  // namespace forms_detail
