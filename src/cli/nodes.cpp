// Trees met at run time as descriptors, and the descriptor view of a tree of nodes. The program
// walks nodes whose packed texts the compiler wrote; a tree written as descriptors alone is
// packed here, by the same rules, the first time it is run. The descriptor view of a node
// keeps the way back to that node, so running it runs the node itself.
#include <deque>
#include <unordered_map>

#include "cli/command.hpp"

namespace qz::cli {

namespace {

struct Store {
  // Nodes packed here, by descriptor.
  std::unordered_map<const Command*, const Node*> nodes;
  // Descriptor views, by node.
  std::unordered_map<const Node*, const Command*> views;
  std::deque<Node> nodeStore;
  std::deque<std::vector<uint32_t>> packedStore;
  std::deque<std::vector<const Node*>> kidStore;
  std::deque<Command> viewStore;
  std::deque<Flag> flagStore;
  std::deque<std::vector<const Flag*>> flagListStore;
  std::deque<std::vector<const Command*>> viewKidStore;
};

Store& store() {
  static Store s;
  return s;
}

bool isGlobal(const Flag* f) {
  for (const Flag* g : kGlobalFlags)
    if (f == g) return true;
  return false;
}

const Node& packAt(const Command& c) {
  Store& s = store();
  if (auto it = s.nodes.find(&c); it != s.nodes.end()) return *it->second;
  // The layout of pack::packed: the head, the flag records, then the texts.
  const size_t flagsAt = sizeof(PackedHead);
  const size_t textAt = flagsAt + sizeof(PackedFlag) * (c.flags.empty() ? 1 : c.flags.size());
  const size_t bytes = textAt + pack::textSize(c) + 1;
  auto& words = s.packedStore.emplace_back((bytes + sizeof(uint32_t) - 1) / sizeof(uint32_t));
  char* base = reinterpret_cast<char*>(words.data());
  auto* head = new (base) PackedHead{};
  auto* flags = reinterpret_cast<PackedFlag*>(base + flagsAt);
  for (size_t i = 0; i < c.flags.size(); ++i) new (flags + i) PackedFlag{};
  pack::fill(c, *head, flags, base + textAt, isGlobal);
  head->flagsAt = static_cast<uint32_t>(flagsAt);
  head->textAt = static_cast<uint32_t>(textAt);

  Node& n = s.nodeStore.emplace_back(Node{.packed = head, .run = c.run, .hash = nameHash(c.use)});
  s.nodes.emplace(&c, &n);
  if (auto given = c.children.nodes(); !given.empty()) {
    n.kids = given.data();
    n.kidCount = static_cast<uint32_t>(given.size());
  } else if (!c.children.empty()) {
    auto& kids = s.kidStore.emplace_back();
    for (const Command* k : c.children) kids.push_back(&nodeOf(*k));
    n.kids = kids.data();
    n.kidCount = static_cast<uint32_t>(kids.size());
  }
  return n;
}

}  // namespace

const Node& nodeOf(const Command& c) {
  Store& s = store();
  if (auto it = s.nodes.find(&c); it != s.nodes.end()) return *it->second;
  return packAt(c);
}

const Command& descriptorOf(const Node& n) {
  Store& s = store();
  if (auto it = s.views.find(&n); it != s.views.end()) return *it->second;
  auto& flags = s.flagListStore.emplace_back();
  for (size_t i = 0; i < n.flagCount(); ++i) flags.push_back(&s.flagStore.emplace_back(n.flag(i)));
  auto& kids = s.viewKidStore.emplace_back();
  for (const Node* k : n.children()) kids.push_back(&descriptorOf(*k));
  Command& c = s.viewStore.emplace_back(Command{.use = n.use(),
                                                .short_help = n.shortHelp(),
                                                .long_help = n.longHelp(),
                                                .flags = flags,
                                                .run = n.run,
                                                .children = std::span<const Command* const>(kids),
                                                .hidden = n.hidden(),
                                                .access = n.access(),
                                                .userToken = n.userToken()});
  s.views.emplace(&n, &c);
  s.nodes.emplace(&c, &n);
  return c;
}

}  // namespace qz::cli
