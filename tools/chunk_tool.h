/*
 * Declares the commands that main hands its arguments to; each returns an int, which main passes
 * on as the exit status of the process.
 */
#pragma once
// The crossing commands of chunk_tool (chunk_tool_proof.cpp).

#include <string>
#include <vector>

namespace chunk_tool {

int prove(const std::string& name);
int tolerance(const std::string& name, int least, int most);
int shapes();
int path(const std::string& name);
int verify(const std::vector<std::string>& names);
int seams();
int chains();
int script(const std::string& chain, const std::string& path);
int compare(const std::string& chain, const std::string& trace_path);

}  // namespace chunk_tool
