#pragma once
// The pupil's memory of the multiplication facts: one interface, three published models. A fact
// is an unordered pair of terms, so a x b and b x a are one memory.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace leerling {

// The model values by name, as --params names them; the order is the order they are listed in.
class TWaarden {
public:
    TWaarden() = default;
    TWaarden(std::vector<std::pair<std::string, double>> lijst) : lijst(std::move(lijst)) {}
    // NaN for a name it does not hold.
    double operator[](const std::string& naam) const;
    bool Heeft(const std::string& naam) const;
    // False when the name is unknown.
    bool Zet(const std::string& naam, double waarde);
    const std::vector<std::pair<std::string, double>>& Lijst() const { return lijst; }

private:
    std::vector<std::pair<std::string, double>> lijst;
};

enum class TModel { Actr1, Actr2, Hlr };
const char* Naam(TModel model);
std::optional<TModel> LeesModel(const std::string& naam);
// The memory model's own values (those the sensitivity run moves), with their defaults.
TWaarden ModelWaarden(TModel model);
// The pupil's values shared by every model: reading, typing, working out, the check.
TWaarden LeerlingWaarden();

// The fact's index: the terms 0 to 12 in either order; nothing for other terms.
constexpr int aantalFeiten = 13 * 13;
std::optional<int> FeitIndex(std::uint64_t a, std::uint64_t b);

class TGeheugen {
public:
    virtual ~TGeheugen() = default;
    virtual std::unique_ptr<TGeheugen> Kopie() const = 0;
    // Time passes: within a session as it is, between sessions as the model scales it.
    virtual void Verstrijk(double seconden, bool tussenSessies) = 0;
    // The fact's strength as an activation (ACT-R's m; for the half-life model the activation
    // that ACT-R would turn into the same recall probability); -infinity when never met.
    virtual double Activatie(int feit) const = 0;
    virtual double Kans(int feit) const = 0;
    // The recall probability at an activation Activatie() gave: Kans() without a second look.
    virtual double KansBij(double activatie) const = 0;
    // An attempt at recall: right from memory, or not.
    virtual void Poging(int feit, bool herinnerd) = 0;
    // The fact seen with its product without recalling it: worked out, or shown after a miss.
    virtual void Gezien(int feit) = 0;
};

// A pupil's memory under the model, with a fixed offset per fact (the pupil's and the fact's
// own ease, in activation units) and, for actr2, the pupil's decay intercept.
std::unique_ptr<TGeheugen> MaakGeheugen(TModel model, const TWaarden& waarden,
                                        const std::vector<double>& verschuiving, double a);

} // namespace leerling
