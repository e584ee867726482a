// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// One run of tests/runs.tsv, the table every edition's tests play: the scene
// it is set up from, what it shows and what it says.
struct TableRun {
    std::string presses; // per neuron: 0 inactive, 1 excitatory, 2 inhibitory
    bool atSoma = true; // where the electrode records
    int netInput = 0;
    std::string screen; // the oscilloscope screen's name, "Osci3"
    std::string muscle; // "relâché" or "contracté"
    std::vector<std::pair<int, std::string>> said; // by tick, the result last

    bool fires() const { return muscle == "contracté"; }
    const std::string &result() const { return said.back().second; }
    // "11100_soma": the same from one build to the next, and a test name.
    std::string name() const { return presses + (atSoma ? "_soma" : "_axon"); }
};

inline void PrintTo(const TableRun &run, std::ostream *os) { *os << run.name(); }

// Sets a scene model up as the run is, from its first activation: the presses
// on each neuron, then the electrode moved to the axon if the run records
// there. Anything with the scene model's handlers will do.
template <typename Model> void setUpScene(Model &model, const TableRun &run)
{
    model.FormActivate();
    for (int n = 1; n <= 5; ++n)
        for (int presses = run.presses[std::size_t(n - 1)] - '0'; presses > 0; --presses)
            model.ShapeMouseDown(n);
    if (!run.atSoma)
        model.ElectMouseDown();
}

// The table, read from where the build says it is.
inline std::vector<TableRun> runTable()
{
    std::ifstream in(QUELVANE_RUN_TABLE);
    if (!in)
        throw std::runtime_error("cannot read " QUELVANE_RUN_TABLE);
    std::vector<TableRun> runs;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');)
            fields.push_back(field);
        if (fields.size() < 6)
            throw std::runtime_error("short line in the run table: " + line);
        TableRun run{fields[0], fields[1] == "soma", std::atoi(fields[2].c_str()), fields[3], fields[4], {}};
        for (std::size_t i = 5; i < fields.size(); ++i) {
            const std::size_t space = fields[i].find(' ');
            run.said.emplace_back(std::atoi(fields[i].substr(0, space).c_str()), fields[i].substr(space + 1));
        }
        runs.push_back(std::move(run));
    }
    return runs;
}
