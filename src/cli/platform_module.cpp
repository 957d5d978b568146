// Loading the platform module on first need.
#include "cli/platform_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <ostream>
#include <system_error>

namespace tide {
namespace {

// On Linux /proc/self/exe links to the running program. When it cannot be read, the current folder
// "." is searched instead.
std::string ProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(".") : program.parent_path().string();
}

const PlatformModule* Load(std::string& failure) {
  const std::string folder = ProgramFolder();
  std::string reasons;
  // The program's own folder is tried first, then ../lib/tide98 from it; the first library that
  // loads and carries this build's tag is used.
  for (const std::string& path : {folder + "/" + kPlatformModuleFile, folder + "/../lib/tide98/" + kPlatformModuleFile}) {
    // RTLD_NOW resolves every symbol at load, so a library that lacks one fails here. RTLD_LOCAL
    // keeps its symbols out of the global namespace.
    void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
      // Each failure's reason is appended, joined by "; ", so the final message names every path
      // tried.
      reasons += std::string(reasons.empty() ? "" : "; ") + ::dlerror();
      continue;
    }
    using Entry = const PlatformModule* (*)();
    const auto entry = reinterpret_cast<Entry>(::dlsym(library, kPlatformModuleSymbol));
    const PlatformModule* module = entry != nullptr ? entry() : nullptr;
    // A library that loads but lacks the entry point, returns no module or carries another tag is
    // passed over.
    if (module != nullptr && module->buildTag == PlatformBuildTag()) return module;
    reasons += std::string(reasons.empty() ? "" : "; ") + path + " is not of this build of tide98";
  }
  failure = std::string("the desktop and the pictures need ") + kPlatformModuleFile + " beside tide98: " + reasons;
  return nullptr;
}

}  // namespace

// Adjacent string literals join into one static string, so the view stays valid for the whole run.
std::string_view PlatformBuildTag() { return "tide98 " TIDE_VERSION " " TIDE_BUILD_TAG; }

const PlatformModule* LoadPlatformModule(std::string& failure) {
  static std::string loadFailure;
  // A function-local static runs Load once: later calls return the same module and copy the same
  // failure text without searching again.
  static const PlatformModule* module = Load(loadFailure);
  failure = loadFailure;
  return module;
}

PlatformServices ModulePlatformServices(std::ostream& err) {
  const auto module = [&err]() -> const PlatformModule* {
    std::string failure;
    const PlatformModule* loaded = LoadPlatformModule(failure);
    // told is a single static for the whole process, and it is set after the first call whether or
    // not loading worked, so only a first failure is reported.
    static bool told = false;
    if (loaded == nullptr && !told) err << "tide98: " << failure << '\n';
    told = true;
    return loaded;
  };
  PlatformServices services;
  // The lambdas capture module, which holds a reference to err, so err must outlive the returned
  // services.
  services.makeChartImage = [module]() -> std::unique_ptr<ChartImageMaker> {
    const PlatformModule* loaded = module();
    return loaded != nullptr ? loaded->makeChartImage() : nullptr;
  };
  services.printToPdf = [module](const std::string& path, const std::function<void(Printer&)>& print) {
    const PlatformModule* loaded = module();
    // Without a module, printToPdf returns false and never calls print.
    return loaded != nullptr && loaded->printToPdf(path, print);
  };
  return services;
}

}  // namespace tide
