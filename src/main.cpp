#include "platform/content.h"
#include "platform/switches.h"

int main(int argc, char** argv) {
  auto sw = mopli::Switches::from_argv(argc, argv);
  mopli::content::init(argv[0]);
  (void)sw;
  return 0;
}
