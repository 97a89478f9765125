// Saving and loading ".mcf" configuration files: the header with the
// applet's identity is the framework's, the port section the applet's.
#include <clocale>
#include <locale.h>
#include <string>

#include "qoro/framework/config_file_parser.h"
#include "qoro/framework/error_codes.h"
#include "qoro/framework/fg_wev_wrapper.h"

namespace qoro {

namespace {

// Numbers in configuration files use the decimal point. The locale the
// files were first written under is tried first; where it does not exist,
// one whose decimal point is '.' takes its place. It is made once and
// applies only to the thread that saves or loads, while it does: the
// process's locale, and so every other thread, is never touched. The
// locale is made on first use and freed when the library is unloaded.
class ConfigurationLocale {
public:
    ConfigurationLocale() {
        for (const char* name : {"English", "C.UTF-8", "C"}) {
            locale_ = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(0));
            if (locale_) return;
        }
    }
    ~ConfigurationLocale() {
        if (locale_) freelocale(locale_);
    }
    ConfigurationLocale(const ConfigurationLocale&) = delete;
    ConfigurationLocale& operator=(const ConfigurationLocale&) = delete;
    locale_t get() const { return locale_; }

private:
    locale_t locale_ = static_cast<locale_t>(0);
};

locale_t configurationLocale() {
    static const ConfigurationLocale locale;
    return locale.get();
}

class ConfigurationLocaleScope {
public:
    ConfigurationLocaleScope() {
        if (const locale_t locale = configurationLocale()) previous_ = uselocale(locale);
    }
    ~ConfigurationLocaleScope() {
        if (previous_) uselocale(previous_);
    }
    ConfigurationLocaleScope(const ConfigurationLocaleScope&) = delete;
    ConfigurationLocaleScope& operator=(const ConfigurationLocaleScope&) = delete;

private:
    locale_t previous_ = static_cast<locale_t>(0);
};

} // namespace

int32_t FgWevWrapper::saveConfig(FgHostHandle* /*fg*/, const char* fileName) {
    const ConfigurationLocaleScope numberFormat;
    Fg_ConfigFileParser parser(nullptr, nullptr, false);
    if (!parser.setSaveFile(fileName)) return setLastError(FG_FILE_NOT_WRITTEN);

    bool ok = parser.writeConfigFileHeader() &&
              parser.writeConfigFile("Hersteller", getVendorName()) &&
              parser.writeConfigFile("Typ", getAppletName()) &&
              parser.writeConfigFile("Version", getVersionString()) &&
              parser.writeConfigFileIntKey("LoadAppletId", getLoadAppletId()) &&
              parser.writeConfigFileIntKey("AktivePort", 0);
    if (ok) {
        try {
            ok = saveParameters(parser);
        } catch (int) {
            ok = false;
        }
    }
    // Only a complete file replaces the one that was there.
    if (!ok || !parser.finishSave()) return setLastError(FG_FILE_NOT_WRITTEN);
    return setLastError(FG_OK);
}

int32_t FgWevWrapper::loadConfig(FgHostHandle* /*fg*/, const char* fileName) {
    const ConfigurationLocaleScope numberFormat;
    Fg_ConfigFileParser parser(nullptr, fileName, true);
    if (!Fg_ConfigFileParser::checkFileExist(fileName) ||
        !Fg_ConfigFileParser::checkFileType(fileName)) {
        setLastError(FG_CONFIG_LOAD_FAILED);
        return FG_FILE_UNREADABLE;
    }

    std::string text;
    int32_t activePort = 0;
    bool ok = parser.parseKeyFromLine("Hersteller", text) == FG_OK;
    ok = ok && parser.parseKeyFromLine("Typ", text) == FG_OK;
    const char* appletName = getAppletName();
    ok = ok && appletName && text == appletName;
    ok = ok && parser.parseIntKeyFromHeader("AktivePort", activePort) == FG_OK;
    if (ok) {
        try {
            ok = loadParameters(parser);
        } catch (int) {
            ok = false;
        }
    }
    return setLastError(ok ? FG_OK : FG_CONFIG_LOAD_FAILED);
}

} // namespace qoro
